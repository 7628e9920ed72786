#pragma once
// The application: command-line options, the main loop, quit and pause.
//
// Options: --headless (no window, no sound, fixed 1/60 s frames as fast as
// the CPU allows), --frames N (stop after N frames), --scene NAME (open this
// scene instead of the first of the catalogue), --data-dir DIR (persistent
// data folder), --assets DIR (assets folder), --seed N (the random
// sequence; headless runs otherwise use a fixed one, windowed play the clock).
#include <functional>
#include <string>
#include <vector>

namespace eng {

struct AppConfig {
    std::string gameName = "pawprints";
    std::string defaultAssets;  // used when neither --assets nor the environment name one
    std::string builtAssets;    // assets made at build time (may be empty)
    // Opened first even when --scene names another: the game's boot, which
    // then goes on to App::startScene() instead of its usual way.
    std::string bootScene;
    // Named lists of the scene catalogue to add after its `scenes:`, chosen
    // once the command line is read (the game's edition).
    std::function<std::vector<std::string>()> catalogueParts;
};

// A back end (video, sound, input, physics) that the application opens at
// start and closes at exit. Modules register themselves at static start-up
// with ENG_SERVICE, so the application needs no list of them.
struct AppService {
    const char* name = "";
    int order = 0;  // lower opens first and closes last
    std::function<void(bool headless)> open;
    std::function<void()> close;
};

class App {
public:
    static void RegisterService(AppService service);
    // Opens every registered service not yet open (idempotent).
    static void OpenServices(bool headless);
    static void CloseServices();

    // Sets up paths and the scene catalogue, opens the first scene and runs
    // until Quit. Returns the process exit code.
    static int Main(int argc, char** argv, const AppConfig& config);

    // Ctrl+C and SIGTERM ask the loop to quit; if it has not ended within
    // 2 s, or a second one comes, the process exits at once with 128 + the
    // signal. Main installs it; a test process may too.
    static void CatchQuitSignals();

    // Set-up without a loop, for tests and tools: headless, fixed frames.
    static void InitHeadless(const std::string& assetsPath, const std::string& dataPath);
    // Runs `n` frames of the fixed headless length.
    static void RunFrames(int n);
    // Steps frames until `done` holds or `maxFrames` ran; true if it held.
    static bool RunUntil(const std::function<bool()>& done, int maxFrames);
    // Tears down every object and resets the clock (between tests).
    static void Reset();

    // Ends the loop after this frame; Main returns `exitCode` (a failed
    // start-up, such as a bad input script, quits with a non-zero one).
    static void Quit(int exitCode = 0);
    static int exitCode();
    static bool quitRequested();
    static bool isHeadless();
    static bool isPlaying();
    // The scene --scene asked for when a boot scene opened first, for the
    // boot to go on to; "" otherwise.
    static const std::string& startScene();
    // Pause and resume notifications to every component.
    static void SetPaused(bool paused);

    static constexpr float kHeadlessFrame = 1.0f / 60.0f;
};

}  // namespace eng

#define ENG_SERVICE_CAT2(a, b) a##b
#define ENG_SERVICE_CAT(a, b) ENG_SERVICE_CAT2(a, b)
// ENG_SERVICE({"video", 10, open, close}) in one source file of the module.
#define ENG_SERVICE(...)                                             \
    static const bool ENG_SERVICE_CAT(eng_service_, __LINE__) = [] { \
        ::eng::App::RegisterService(::eng::AppService __VA_ARGS__);  \
        return true;                                                 \
    }()
