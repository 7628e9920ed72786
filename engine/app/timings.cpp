// `--timings FILE`: when scenes were asked for, loaded, and began and
// finished their first frame, as steady-clock nanoseconds (the same
// clock in every process, so a launcher can measure from before it started
// the game), plus the frame count, and what other modules note (presents).
// Written at exit.
#include <chrono>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/app/run_record.h"
#include "engine/app/timings.h"
#include "engine/objects/scene.h"
#include "engine/objects/world.h"
#include "engine/platform/options.h"
#include "engine/routines/time.h"

namespace eng {

ENG_OPTION(
    {"timings", "FILE",
     "write when each scene was asked for, loaded, began and finished its first frame, and each present, at quit",
     true});

namespace {

struct TimingState {
    RunRecord file;
    std::vector<std::string> pending;  // loaded, first frame not yet done
    long long frameStart = 0;
    int requested = -1, loaded = -1, begin = -1, hook = -1;
};
TimingState& T() {
    static TimingState t;
    return t;
}

long long Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void Note(std::string_view what, const std::string& scene, long long ns = Now()) {
    T().file.AddLine(std::to_string(ns) + " " + std::to_string(Time::frameCount) + " " + std::string(what) + " " +
                     scene);
}

void Open(bool) {
    auto& t = T();
    if (!t.file.Open("timings")) return;
    t.requested = Scenes::OnLoadRequested([](const std::string& name) { Note("request", name); });
    t.loaded = Scenes::OnSceneLoaded([](Scene& s, LoadMode) {
        Note("loadframe", s.name(), T().frameStart);  // the frame that did the load began
        Note("loaded", s.name());
        T().pending.push_back(s.name());
    });
    // Loads happen after the frame's end hooks, so the next frame is the
    // new scene's first (drawn, in a run that draws). Its start is noted
    // too, so a paced run's wait between frames can be told apart.
    t.begin = World::Get().AddHook(FramePhase::BeginFrame, [] {
        T().frameStart = Now();
        for (auto& name : T().pending) Note("begin", name, T().frameStart);
    });
    t.hook = World::Get().AddHook(FramePhase::EndFrame, [] {
        auto& t = T();
        for (auto& name : t.pending) Note("first", name);
        t.pending.clear();
    });
}

void Close() {
    auto& t = T();
    if (!t.file.isOpen()) return;
    Scenes::RemoveSceneLoaded(t.requested);
    Scenes::RemoveSceneLoaded(t.loaded);
    World::Get().RemoveHook(t.begin);
    World::Get().RemoveHook(t.hook);
    t.file.Close("timings");
}

}  // namespace

ENG_SERVICE({"timings", 95, Open, Close});

void Timings::Note(std::string_view what) {
    if (!T().file.isOpen()) return;
    Scene* s = Scenes::ActiveScene();
    ::eng::Note(what, s ? s->name() : std::string("-"));
}

}  // namespace eng
