#include "engine/app/app.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <csignal>
#include <cstdio>
#include <thread>
#include <vector>
#include <algorithm>

#include "engine/app/main_loop.h"
#include "engine/objects/random.h"
#include "engine/objects/redraw.h"
#include "engine/objects/resources.h"
#include "engine/objects/scene.h"
#include "engine/objects/world.h"
#include "engine/platform/clock.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/options.h"
#include "engine/platform/paths.h"
#include "engine/platform/prefs.h"
#include "engine/routines/time.h"

namespace eng {

namespace {
struct AppState {
    bool headless = true;
    bool quit = false;
    int exitCode = 0;
    bool playing = false;
    bool paused = false;
    std::string startScene;
};
AppState& A() {
    static AppState a;
    return a;
}

// Every file is written through a temporary one renamed over it; a run
// killed in the middle leaves that temporary file behind, and the next
// start removes it.
void RemoveKilledWrites() {
    int removed = Files::RemoveStaleTemporaries(Paths::PersistentDataPath());
    if (removed > 0)
        Log::Message("removed " + std::to_string(removed) + " temporary file(s) left by an interrupted write");
}

struct ServiceSlot {
    AppService service;
    bool open = false;
};
std::vector<ServiceSlot>& Services() {
    static std::vector<ServiceSlot> s;
    return s;
}

ENG_OPTION({"headless", "", "no window and no sound; fixed 1/60 s frames as fast as the CPU allows"});
ENG_OPTION({"realtime", "", "with --headless: keep to the frame rate instead of running as fast as possible"});
ENG_OPTION({"frames", "N", "stop after N frames"});
ENG_OPTION({"scene", "NAME", "start in this scene of the catalogue instead of the first"});
ENG_OPTION({"data-dir", "DIR", "the persistent data folder (saves, preferences)"});
ENG_OPTION({"assets", "DIR", "the assets folder"});
ENG_OPTION({"seed", "N", "the random sequence; headless runs use a fixed one, windowed play the clock"});

// Ctrl+C or a terminate request ends the loop cleanly, so quit hooks run
// and preferences are saved. A game stuck in a frame would never see it: if
// the quit has not finished within kQuitGrace, or a second signal comes, the
// process ends at once (every save is written atomically, so nothing written
// is lost). Only async-signal-safe calls here.
constexpr unsigned kQuitGrace = 2;  // seconds
volatile std::sig_atomic_t gSignalled = 0;
extern "C" void OnQuitOverdue(int) { _exit(128 + gSignalled); }
extern "C" void OnSignal(int sig) {
    if (gSignalled) _exit(128 + sig);
    gSignalled = sig;
    alarm(kQuitGrace);
}
}  // namespace

void App::CatchQuitSignals() {
    struct sigaction sa {};
    sigemptyset(&sa.sa_mask);
    // One handler at a time, so the first signal is always told apart.
    sigaddset(&sa.sa_mask, SIGINT);
    sigaddset(&sa.sa_mask, SIGTERM);
    sa.sa_handler = OnQuitOverdue;
    sigaction(SIGALRM, &sa, nullptr);
    sa.sa_handler = OnSignal;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

void App::RegisterService(AppService service) {
    auto& list = Services();
    auto at = std::upper_bound(list.begin(), list.end(), service.order,
                               [](int order, const ServiceSlot& s) { return order < s.service.order; });
    list.insert(at, ServiceSlot{std::move(service)});
}

void App::OpenServices(bool headless) {
    for (auto& s : Services()) {
        if (s.open) continue;
        if (s.service.open) s.service.open(headless);
        s.open = true;
    }
}

void App::CloseServices() {
    auto& list = Services();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (!it->open) continue;
        if (it->service.close) it->service.close();
        it->open = false;
    }
}

namespace {
// Decoded pictures are large and come and go with every scene change. A
// fixed threshold keeps each in its own mapping, given back when freed;
// glibc's sliding one moves them into the heaps, where the freed ones
// fragment and the footprint creeps up scene by scene.
// The small blocks a scene change frees are what the next scene builds in:
// the top of the heap is given back only past a large scene's worth, or
// every load of one would page its memory in afresh.
void SetUpHeap() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_TRIM_THRESHOLD, 32 * 1024 * 1024);
#endif
}
}  // namespace

void App::InitHeadless(const std::string& assetsPath, const std::string& dataPath) {
    SetUpHeap();  // tests and benchmarks run on the game's heap settings
    A().headless = true;
    A().playing = true;
    A().quit = false;
    if (!assetsPath.empty()) Paths::SetAssetsPath(assetsPath);
    if (!dataPath.empty()) Paths::SetPersistentDataPath(dataPath);
    RemoveKilledWrites();
    // Assets cached under their paths belong to the folder they came from.
    Resources::ClearCache();
    Prefs::Reload();
    Random::InitState(Random::kDefaultSeed);
    OpenServices(true);
    Scenes::LoadCatalogue();
}

void App::RunFrames(int n) {
    for (int i = 0; i < n; ++i) World::Get().Frame(kHeadlessFrame);
}

bool App::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        World::Get().Frame(kHeadlessFrame);
    }
    return done();
}

void App::Reset() {
    World::Get().Clear();
    Time::Reset();
    Random::InitState(Random::kDefaultSeed);
    Clock::SetOverride(std::nullopt);
    A().quit = false;
    A().exitCode = 0;
    A().paused = false;
}

void App::Quit(int exitCode) {
    A().quit = true;
    // A failure already recorded is not hidden by a later plain quit.
    if (A().exitCode == 0) A().exitCode = exitCode;
}
int App::exitCode() { return A().exitCode; }
bool App::quitRequested() { return A().quit; }
bool App::isHeadless() { return A().headless; }
bool App::isPlaying() { return A().playing; }
const std::string& App::startScene() { return A().startScene; }

void App::SetPaused(bool paused) {
    if (A().paused == paused) return;
    A().paused = paused;
    World::Get().SendApplicationPause(paused);
}

int App::Main(int argc, char** argv, const AppConfig& config) {
    SetUpHeap();
    Options::Global() = Options::WithDeclared(argc, argv);
    const Options& opt = Options::Global();
    if (opt.Has("help")) {
        std::fputs(opt.Help().c_str(), stdout);
        return 0;
    }
    if (std::string problem = opt.Problem(); !problem.empty()) {
        std::fprintf(stderr, "%s: %s\n", config.gameName.c_str(), problem.c_str());
        return 2;
    }
    // Before the services open, so SDL keeps its hands off these signals,
    // and before the first load, which may itself be what hangs.
    CatchQuitSignals();
    Paths::SetGameName(config.gameName);
    if (!config.defaultAssets.empty()) Paths::SetDefaultAssetsPath(config.defaultAssets);
    if (!config.builtAssets.empty() && Paths::BuiltAssetsPath().empty()) Paths::SetBuiltAssetsPath(config.builtAssets);
    if (opt.Has("assets")) Paths::SetAssetsPath(opt.Get("assets", ""));
    if (opt.Has("data-dir")) Paths::SetPersistentDataPath(opt.Get("data-dir", ""));
    RemoveKilledWrites();
    A().headless = opt.Has("headless");
    A().playing = true;
    // A scene waits for no picture it does not show yet (the manager's
    // menus and item icons, the logos before their fade-in).
    Resources::decodeInBackground = true;
    if (opt.Has("seed")) Random::InitState(static_cast<uint64_t>(opt.GetInt("seed", 0)));
    else if (!A().headless)
        Random::InitState(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    OpenServices(A().headless);
    if (A().quit) {  // a service could not start (no display, say)
        CloseServices();
        return A().exitCode;
    }

    if (config.catalogueParts) Scenes::SetCatalogueParts(config.catalogueParts());
    Scenes::LoadCatalogue();
    if (Scenes::Catalogue().empty()) {
        Log::Error("the scene catalogue is empty; nothing to play");
        CloseServices();
        return 1;
    }
    std::string first = opt.Get("scene", Scenes::Catalogue().front());
    const auto& catalogue = Scenes::Catalogue();
    if (!config.bootScene.empty() && first != config.bootScene) {
        if (std::find(catalogue.begin(), catalogue.end(), first) == catalogue.end()) {
            Log::Error("there is no scene '" + first + "' in the catalogue");
            CloseServices();
            return 1;
        }
        A().startScene = first;
        first = config.bootScene;
    }
    if (!Scenes::LoadNow(first)) {
        CloseServices();
        return 1;
    }
    Log::Message("playing scene '" + first + "'" + (A().startScene.empty() ? "" : ", then '" + A().startScene + "'") +
                 (A().headless ? " headless" : ""));

    const long maxFrames = opt.GetInt("frames", -1);
    // The frame loop's own clock; eng::Clock is the wall clock of dates.
    using Steady = std::chrono::steady_clock;
    // A frame that loaded a scene is followed at once by the scene's first
    // frame, which starts the beat afresh: nothing of the new scene has been
    // shown yet, so waiting out the beat would only delay it.
    // (Shared, not on this stack: in a browser the loop outlives Main.)
    auto loaded = std::make_shared<bool>(false);
    int loadHook = Scenes::OnSceneLoaded([loaded](Scene&, LoadMode) { *loaded = true; });
    auto tookLoad = [loaded] { return std::exchange(*loaded, false); };
    // Headless frames are fixed and run as fast as they can, unless asked to
    // keep to the frame rate (to time what a player would wait for).
    const bool realtime = opt.Has("realtime");
    auto frame = [maxFrames, realtime, tookLoad, count = 0L, last = Steady::now()]() mutable -> FrameOutcome {
        if (A().quit || gSignalled || (maxFrames >= 0 && count >= maxFrames)) return {false};
        ++count;
        if (A().headless) {
            World::Get().Frame(kHeadlessFrame);
            return {true, realtime ? kHeadlessFrame : 0.0, true, tookLoad()};
        }
        auto now = Steady::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        uint64_t marks = Redraw::marks();
        World::Get().Frame(dt);
        if (Time::targetFrameRate > 0) return {true, 1.0 / Time::targetFrameRate, true, tookLoad()};
        // Uncapped, a frame that changed nothing on screen still waits a
        // usual frame's time rather than spin.
        tookLoad();
        return {true, Redraw::marks() == marks ? kHeadlessFrame : 0.0};
    };
    auto atEnd = [loadHook] {
        Scenes::RemoveSceneLoaded(loadHook);
        World::Get().SendApplicationQuit();
        Prefs::Save();
        World::Get().Clear();
        CloseServices();
    };
    RunMainLoop(frame, atEnd);
    // A signal's quit says so to whoever started the game, as the shell does.
    if (gSignalled && A().exitCode == 0) return 128 + gSignalled;
    return A().exitCode;
}

}  // namespace eng
