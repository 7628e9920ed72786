#include "engine/objects/state_hash.h"

#include <cinttypes>
#include <cstdio>
#include <utility>
#include <vector>

#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "engine/objects/world.h"
#include "engine/platform/app.h"
#include "engine/platform/options.h"
#include "engine/platform/run_record.h"

namespace eng {

ENG_OPTION({"state-hash", "FILE", "write one line per frame, <frame> <hash>, fingerprinting the loaded scenes and objects", true});

namespace {

std::vector<std::pair<int, std::function<void(StateHasher&)>>>& Sources() {
    static std::vector<std::pair<int, std::function<void(StateHasher&)>>> s;
    return s;
}

void HashObject(const GameObject* go, StateHasher& h) {
    h.Add(go->name);
    h.Add(go->tag);
    h.Add(static_cast<uint64_t>(go->layer) << 1 | (go->activeSelf() ? 1u : 0u));
    const Transform& t = go->transform();
    Vec3 p = t.localPosition(), s = t.localScale();
    Quat r = t.localRotation();
    for (float f : {p.x, p.y, p.z, r.x, r.y, r.z, r.w, s.x, s.y, s.z}) h.Add(f);
    h.Add(static_cast<uint64_t>(go->childCount()));
    for (auto& child : go->children()) HashObject(child.get(), h);
}

// The --state-hash recorder: one line per frame, written at quit.
struct Recorder {
    RunRecord file;
    long frame = 0;
    int hook = 0;
};
Recorder& R() {
    static Recorder r;
    return r;
}

void Open(bool) {
    auto& r = R();
    if (!r.file.Open("state-hash")) return;
    r.frame = 0;
    r.hook = World::Get().AddHook(FramePhase::EndFrame, [] {
        char line[48];
        std::snprintf(line, sizeof line, "%ld %016" PRIx64, ++R().frame, StateHash::Compute());
        R().file.AddLine(line);
    });
}

void Close() {
    auto& r = R();
    if (!r.file.isOpen()) return;
    World::Get().RemoveHook(r.hook);
    r.file.Close("state hash");
}

}  // namespace

void StateHasher::Add(const void* bytes, size_t n) {
    auto* p = static_cast<const unsigned char*>(bytes);
    for (size_t i = 0; i < n; ++i) h_ = (h_ ^ p[i]) * 1099511628211ull;
}

uint64_t StateHash::Compute() {
    StateHasher h;
    World& w = World::Get();
    for (auto& scene : w.scenes()) h.Add(scene->name());
    w.ForEachRoot([&](const GameObject* root) { HashObject(root, h); });
    for (auto& [id, source] : Sources()) source(h);
    return h.value();
}

int StateHash::AddSource(std::function<void(StateHasher&)> source) {
    static int next = 0;
    Sources().emplace_back(++next, std::move(source));
    return next;
}

void StateHash::RemoveSource(int id) {
    std::erase_if(Sources(), [id](const auto& s) { return s.first == id; });
}

// Last to open, so it sees every other service's frame work.
ENG_SERVICE({"state hash", 90, Open, Close});

}  // namespace eng
