// Launches the real game headless a few times and reports medians of:
// process start to the first frame of the logos, a scene change (the work
// from the loading scene's request to the end of the new room's first
// frame), and the peak memory of the whole run. Usage: launch_bench [runs]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

struct Run {
    double toLogoMs = -1, toTitleChangeMs = -1, doorChangeMs = -1, newGameChangeMs = -1;
    long peakKb = -1;
};

long long NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// One launch; false when the game failed.
bool Launch(const std::string& folder, Run& out) {
    std::string data = folder + "/data", timings = folder + "/timings.txt";
    std::string script = std::string(PAWPRINTS_TEST_DATA) + "/e2e/first_run.script";
    // Real-time frames: the loading scene's half second is then as long as
    // a player's, which is when the next room's pictures are decoded.
    std::vector<std::string> args = {PAWPRINTS_BIN, "--headless", "--realtime", "--frames", "1100", "--data-dir",
                                     data, "--input-script", script, "--timings", timings};
    long long start = NowNs();
    pid_t pid = fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    out.peakKb = usage.ru_maxrss;

    // "<ns> <frame> <request|loaded|first> <scene>", first occurrences.
    std::map<std::string, long long> at;
    std::ifstream in(timings);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream s(line);
        long long ns;
        long frame;
        std::string what, scene;
        if (s >> ns >> frame >> what >> scene) at.emplace(what + " " + scene, ns);
    }
    auto ms = [&](const std::string& to, long long from) {
        return at.count(to) && from >= 0 ? (at[to] - from) / 1e6 : -1.0;
    };
    auto when = [&](const std::string& key) { return at.count(key) ? at[key] : -1LL; };
    // The work of a change: the frame that loads the scene, and the new
    // scene's first frame; not the paced waits between frames.
    auto change = [&](const std::string& scene) {
        double load = ms("loaded " + scene, when("loadframe " + scene));
        double first = ms("first " + scene, when("begin " + scene));
        return load < 0 || first < 0 ? -1.0 : load + first;
    };
    out.toLogoMs = ms("first Logo", start);
    out.doorChangeMs = change("2");
    out.newGameChangeMs = change("1");
    out.toTitleChangeMs = change("0");
    return out.toLogoMs >= 0 && out.doorChangeMs >= 0;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::vector<double> logo, door, newGame, title, peak;
    for (int i = 0; i < runs; ++i) {
        testing_support::TempDir folder("pawprints-bench-");  // a fresh data folder: a first launch each time
        Run r;
        if (!Launch(folder.path(), r)) {
            std::fprintf(stderr, "launch %d failed\n", i + 1);
            return 1;
        }
        logo.push_back(r.toLogoMs);
        door.push_back(r.doorChangeMs);
        newGame.push_back(r.newGameChangeMs);
        title.push_back(r.toTitleChangeMs);
        peak.push_back(r.peakKb / 1024.0);
    }
    std::printf("runs: %d (medians)\n", runs);
    std::printf("process start to the first frame of the logos  %8.1f ms  (min %.1f, max %.1f)\n", Median(logo),
                *std::min_element(logo.begin(), logo.end()), *std::max_element(logo.begin(), logo.end()));
    std::printf("scene change, loading scene to the garden       %8.1f ms\n", Median(door));
    std::printf("scene change, loading scene to the title        %8.1f ms\n", Median(title));
    std::printf("scene change, title to the kitchen (new game)   %8.1f ms\n", Median(newGame));
    std::printf("peak memory of the run                          %8.1f MB\n", Median(peak));
    return 0;
}
