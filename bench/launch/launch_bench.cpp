// Launches the real game headless a few times and reports medians of:
// process start to the first frame of the logos, a scene change (the work
// from the loading scene's request to the end of the new room's first
// frame), and the peak memory of the whole run; then, for each room of the
// demo chapter, the change into it from a saved game ("Continue"), with
// every puzzle of the chapter solved so that each room shows all it has.
// Usage: launch_bench [runs]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

// Runs the game to its end; false when it failed.
bool Play(const std::vector<std::string>& args, long& peakKb) {
    std::fflush(stdout);  // or the child's copy of the buffer is printed again
    pid_t pid = fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(const_cast<char*>(a.data()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    peakKb = usage.ru_maxrss;
    return true;
}

// "<ns> <frame> <request|loaded|loadframe|begin|first> <scene>", first occurrences.
std::map<std::string, long long> ReadTimings(const std::string& timings) {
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
    return at;
}

// The work of a change: the frame that loads the scene, and the new
// scene's first frame; not the paced waits between frames.
double Change(std::map<std::string, long long>& at, const std::string& scene) {
    auto span = [&](const std::string& from, const std::string& to) {
        return at.count(from) && at.count(to) ? (at[to] - at[from]) / 1e6 : -1.0;
    };
    double load = span("loadframe " + scene, "loaded " + scene);
    double first = span("begin " + scene, "first " + scene);
    return load < 0 || first < 0 ? -1.0 : load + first;
}

const char* const kChapter[] = {"3", "4", "5", "6", "7", "8", "9", "10", "11", "11_1", "11_2", "12", "69", "DemoVersion"};

// A saved game in `room` with the whole chapter solved, then "Continue".
double ChapterChange(const std::string& folder, const std::string& room) {
    std::string data = folder + "/data", timings = folder + "/timings.txt";
    std::filesystem::create_directories(data + "/savedatas");
    std::map<int, int> table = {{23, 1300}, {24, 500}, {26, 1300}, {27, 500}, {28, 90}, {29, 1300}, {30, 500},
                                {32, 1300}, {33, 500}, {35, 1300}, {36, 500}, {38, 1300}, {39, 500}, {41, 1300},
                                {42, 500}, {71, 410}, {72, 436}, {245, 1}, {1, 1}, {2, 2}, {3, 1}, {4, 3},
                                {6, 3}, {7, 2}, {10, 2}, {11, 3}, {12, 3}, {14, 2}, {15, 3}, {18, 3},
                                {19, 2}, {20, 2}, {105, 1}, {110, 2}};
    std::ofstream save(data + "/savedatas/savedata.sav");
    save << "{\"sceneNum\":\"" << room << "\",\"doorNum\":\"1\"";
    for (auto [i, v] : table) save << ",\"_sceneManager[0][" << i << "]\":\"" << v << "\"";
    save << "}";
    save.close();
    std::string script = std::string(PAWPRINTS_TEST_DATA) + "/e2e/continue.script";
    long peak = 0;
    if (!Play({PAWPRINTS_BIN, "--headless", "--realtime", "--frames", "780", "--data-dir", data, "--input-script",
               script, "--timings", timings},
              peak))
        return -1;
    auto at = ReadTimings(timings);
    return Change(at, room);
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
    if (!Play(args, out.peakKb)) return false;
    auto at = ReadTimings(timings);
    auto change = [&](const std::string& scene) { return Change(at, scene); };
    out.toLogoMs = at.count("first Logo") ? (at["first Logo"] - start) / 1e6 : -1.0;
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

    // The chapter: one launch per room and run, each continuing a saved game there.
    std::printf("scene change, loading scene to each room of the chapter (continue), median of %d:\n", runs);
    bool slow = false;
    for (const char* room : kChapter) {
        std::vector<double> times;
        for (int i = 0; i < runs; ++i) {
            testing_support::TempDir folder("pawprints-bench-");
            double ms = ChapterChange(folder.path(), room);
            if (ms < 0) {
                std::fprintf(stderr, "continue into %s failed\n", room);
                return 1;
            }
            times.push_back(ms);
        }
        double m = Median(times);
        slow = slow || m >= 8;
        std::printf("  %-12s %8.1f ms  (min %.1f, max %.1f)\n", room, m, *std::min_element(times.begin(), times.end()),
                    *std::max_element(times.begin(), times.end()));
    }
    std::printf("every room under 8 ms: %s\n", slow ? "no" : "yes");
    return 0;
}
