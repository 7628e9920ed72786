// The real windowed loop idling: the game is launched in a window on SDL's
// offscreen video driver, once per renderer (SDL's software renderer, and
// the GPU renderer when the driver offers GL) and per redraw mode (on
// change, the default, and --redraw always), in one run. Each launch boots
// to the title, waits out its fade-in, starts a new game and leaves the cat
// idle in room 1, where after 7 s it plays its thinking pose (2.5 s, its
// bubble fading in and out) and then stands still. Reported for the still
// title (a window of the given length) and for room 1 (its first 10 s,
// the thinking pose included): presents per second (from the --timings
// record) and CPU share of one core (every thread of the game, sampled
// from /proc while it runs).
// Usage: idle_bench [seconds of the title window, default 4]
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/launch/launch_support.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr double kRoomSeconds = 10;
using launch_support::CpuAt;
using launch_support::CpuNs;
using launch_support::NowNs;
using launch_support::Sample;

struct Window {
    double presentsPerSecond = -1, cpuShare = -1;
};

struct Launch {
    bool ok = false;
    bool gpu = false;  // the log names a GPU renderer
    Window title, room;
};

Launch Run(const std::string& renderer, const std::string& redraw, double seconds) {
    testing_support::TempDir folder("pawprints-idle-");
    // Logos until about 9.6 s (game time), the title's fade-in for about
    // 1.7 s; then the title stands still until "New Game", and room 1 after.
    const double titleAt = 13.0 + seconds, quitAt = titleAt + kRoomSeconds + 2.5;
    char script[256];
    std::snprintf(script, sizeof script, "%.2fs pointer down 640 320\n%.2fs pointer up 640 320\n%.2fs quit\n", titleAt,
                  titleAt + 0.05, quitAt);
    std::string scriptFile = folder.Write("idle.script", script);
    std::string timings = folder.path() + "/timings.txt", log = folder.path() + "/log.txt";
    std::vector<std::string> args = {
        PAWPRINTS_BIN,           "--renderer",     renderer,   "--redraw",  redraw, "--data-dir",
        folder.path() + "/data", "--input-script", scriptFile, "--timings", timings};
    Launch out;
    std::fflush(stdout);  // or the child writes the parent's buffered lines again
    pid_t pid = fork();
    if (pid == 0) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::freopen(log.c_str(), "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    if (pid < 0) return out;
    std::vector<Sample> samples;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        long long cpu = CpuNs(pid);
        if (cpu >= 0) samples.push_back({NowNs(), cpu});
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || samples.size() < 2) return out;

    std::ifstream logIn(log);
    std::string line;
    while (std::getline(logIn, line))
        if (line.find("video: GPU renderer") != std::string::npos) out.gpu = true;

    launch_support::Timings record;
    record.Read(timings);
    const auto& presents = record.presents;
    if (record.At("first 0") < 0 || record.At("first 1") < 0) return out;
    auto measure = [&](long long from, long long to) {
        Window w;
        double span = (to - from) / 1e9;
        long n = std::count_if(presents.begin(), presents.end(), [&](long long t) { return t >= from && t < to; });
        w.presentsPerSecond = n / span;
        w.cpuShare = (CpuAt(samples, to) - CpuAt(samples, from)) / 1e9 / span;
        return w;
    };
    const long long second = 1000000000LL;
    // The title from 2 s after its first frame (its fade-in is done), for
    // `seconds`; room 1 from 1 s after its first frame.
    long long t0 = record.At("first 0") + 2 * second;
    out.title = measure(t0, t0 + static_cast<long long>(seconds * second));
    long long r0 = record.At("first 1") + second;
    out.room = measure(r0, r0 + static_cast<long long>(kRoomSeconds * second));
    out.ok = true;
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = argc > 1 ? std::max(1.0, std::atof(argv[1])) : 4.0;
    std::printf("idle windows of %.1f s; offscreen video driver; CPU share of one core\n", seconds);
    std::printf("%-9s %-6s %-10s %12s %10s\n", "renderer", "scene", "redraw", "presents/s", "CPU share");
    bool allMet = true;
    for (const char* renderer : {"software", "gpu"}) {
        Launch onChange = Run(renderer, "on-change", seconds);
        if (!onChange.ok) {
            std::fprintf(stderr, "the %s launch failed\n", renderer);
            return 1;
        }
        if (std::string(renderer) == "gpu" && !onChange.gpu) {
            std::printf("gpu: no GL renderer on this driver; skipped\n");
            continue;
        }
        Launch always = Run(renderer, "always", seconds);
        if (!always.ok) {
            std::fprintf(stderr, "the %s launch with --redraw always failed\n", renderer);
            return 1;
        }
        auto row = [&](const char* scene, const char* mode, const Window& w) {
            std::printf("%-9s %-6s %-10s %12.1f %10.3f\n", renderer, scene, mode, w.presentsPerSecond, w.cpuShare);
        };
        row("title", "on-change", onChange.title);
        row("title", "always", always.title);
        row("room1", "on-change", onChange.room);
        row("room1", "always", always.room);
        double titleRatio = always.title.cpuShare > 0 ? onChange.title.cpuShare / always.title.cpuShare : -1;
        double roomRatio = always.room.cpuShare > 0 ? onChange.room.cpuShare / always.room.cpuShare : -1;
        bool met = onChange.title.presentsPerSecond <= 1.0 && titleRatio >= 0 && titleRatio <= 0.2;
        allMet = allMet && met;
        std::printf(
            "%-9s CPU on change / always: title %.3f, room1 %.3f  (title targets: <= 1 present/s, <= 0.2: %s)\n",
            renderer, titleRatio, roomRatio, met ? "met" : "MISSED");
    }
    return allMet ? 0 : 2;
}
