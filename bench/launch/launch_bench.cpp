// Launches the real game a few times and reports medians of: process start
// to the first frame of the logos, a scene change (the work from the
// loading scene's request to the end of the new room's first frame), and
// the peak memory of the whole run, headless; then the same start in a
// window (SDL's offscreen video driver, its software renderer, the real
// sound output where there is one): the first present and the peak memory
// on the title; and the peak memory of a walk between room 1 and room 2,
// after one round and after 40; last, for each room of the demo chapter,
// the change into it from a saved game ("Continue") with every puzzle of
// the chapter solved, so that each room shows all it has.
// Usage: launch_bench [runs] [start | hill | harbour | towers | tower];
// "start" stops after the headless runs (the start and the first scene
// changes), a chapter's name times only the changes into its rooms (two,
// three, four, five). PAWPRINTS_BIN=<game binary> measures another build
// (an older one, for a before/after in one sitting).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/launch/launch_support.h"
#include "game/core/game_state.h"
#include "tests/support/finished_chapters.h"
#include "tests/support/temp_dir.h"

namespace {

struct Run {
    double toLogoMs = -1, toTitleChangeMs = -1, doorChangeMs = -1, newGameChangeMs = -1;
    double firstPresentMs = -1, chapterChangeMs = -1;
    long peakKb = -1;
    int roomLoads = 0;  // loads of room 1 and room 2
};

using launch_support::NowNs;

enum class Kind { Headless, Windowed, Walk, Continue };

const char* const kChapter[] = {"3",  "4",  "5",    "6",    "7",  "8",  "9",
                                "10", "11", "11_1", "11_2", "12", "69", "DemoVersion"};
// Chapter three, the harbour (`launch_bench RUNS harbour` times only these).
const std::vector<const char*> kHarbour = {"27", "28", "29", "30",   "30_comic", "30_broken",
                                           "31", "32", "33", "32_2", "34",       "35_2"};
// Chapter two, the inventor's hill (`launch_bench RUNS hill`).
const std::vector<const char*> kHill = {"13", "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25"};
// Chapter four, the city of towers (`launch_bench RUNS towers` times only these).
const std::vector<const char*> kTowers = {"41", "42", "43", "44", "45",       "45_broken", "46",
                                          "47", "48", "50", "51", "51_comic", "52",        "53"};
// Chapter five, the Magpie's tower and the ending (`launch_bench RUNS tower`).
const std::vector<const char*> kTower = {"54", "55", "56", "57", "58", "59", "60", "61",
                                         "62", "63", "64", "65", "66", "67", "68"};
// What chapter five leaves in the table once solved.
const std::map<int, int> kTowerSolved = {{203, 1}, {204, 1},  {205, 1}, {208, 1}, {209, 2},
                                         {210, 4}, {211, 2},  {212, 2}, {213, 1}, {214, 1},
                                         {217, 2}, {235, 10}, {237, 1}, {238, 1}, {239, 10}};

// A saved game in `room`, door 1, with the whole chapter solved.
void WriteChapterSave(const std::string& data, const std::string& room) {
    std::filesystem::create_directories(data + "/savedatas");
    std::map<int, int> table = {// chapter four, the city of towers
                                {152, 2}, {153, 1}, {154, 2}, {155, 2}, {156, 1}, {157, 2}, {158, 1}, {159, 2},
                                {160, 1}, {162, 1}, {164, 2}, {165, 1}, {166, 1}, {172, 2}, {173, 2}, {175, 2},
                                {176, 3}, {177, 3}, {187, 2}, {188, 3}, {200, 2}, {201, 1}, {202, 1}, {236, 1}};
    table.insert(std::begin(finished_chapters::kChapterOne), std::end(finished_chapters::kChapterOne));
    table.insert(GameState::kInitialTable.begin(), GameState::kInitialTable.end());  // what a new game starts with
    std::ofstream save(data + "/savedatas/savedata.sav");
    save << "{\"sceneNum\":\"" << room << "\",\"doorNum\":\"1\"";
    for (auto [i, v] : table) save << ",\"_sceneManager[0][" << i << "]\":\"" << v << "\"";
    for (auto [i, v] : kTowerSolved) save << ",\"_sceneManager[0][" << i << "]\":\"" << v << "\"";
    save << "}";
}

using launch_support::HaveSoundOutput;

// The walk: a new game, then `rounds` times the kitchen door and back in
// over the garden's mat, ten seconds a round.
std::string WalkScript(int rounds) {
    std::string s = "11s pointer down 640 320\n11.05s pointer up 640 320\n";
    for (int k = 0; k < rounds; ++k) {
        int t = 14 + 10 * k;
        s += std::to_string(t) + "s pointer down world 7.2 0.5\n" + std::to_string(t) +
             ".05s pointer up world 7.2 0.5\n";
        s += std::to_string(t + 5) + "s pointer down world -7.2 -3.6\n" + std::to_string(t + 5) +
             ".05s pointer up world -7.2 -3.6\n";
    }
    return s;
}
int WalkFrames(int rounds) { return (16 + 10 * rounds) * 60; }

// The game binary measured: this build's, unless PAWPRINTS_BIN names another.
std::string GameBinary() {
    const char* other = std::getenv("PAWPRINTS_BIN");
    return other && *other ? other : PAWPRINTS_BIN;
}

// One launch; false when the game failed.
bool Launch(const std::string& folder, Kind kind, int rounds, Run& out, const std::string& room = "") {
    std::string data = folder + "/data", timings = folder + "/timings.txt";
    std::string script = std::string(PAWPRINTS_TEST_DATA) + "/e2e/first_run.script";
    std::vector<std::string> args;
    switch (kind) {
        case Kind::Headless:
            // Real-time frames: the loading scene's half second is then as
            // long as a player's, which is when the next room's pictures
            // are decoded.
            args = {GameBinary(), "--headless",     "--realtime", "--frames",  "1100", "--data-dir",
                    data,         "--input-script", script,       "--timings", timings};
            break;
        case Kind::Windowed:
            // The logos, then three seconds on the title.
            args = {GameBinary(), "--renderer", "software",  "--frames", "780",
                    "--data-dir", data,         "--timings", timings};
            break;
        case Kind::Walk: {
            script = folder + "/walk.script";
            std::ofstream(script) << WalkScript(rounds);
            args = {GameBinary(), "--headless", "--frames",       std::to_string(WalkFrames(rounds)),
                    "--data-dir", data,         "--input-script", script,
                    "--timings",  timings};
            break;
        }
        case Kind::Continue:
            WriteChapterSave(data, room);
            script = std::string(PAWPRINTS_TEST_DATA) + "/e2e/continue.script";
            args = {GameBinary(), "--headless",     "--realtime", "--frames",  "780",  "--data-dir",
                    data,         "--input-script", script,       "--timings", timings};
            break;
    }
    std::fflush(nullptr);  // else the child writes out what is still buffered here
    long long start = NowNs();
    pid_t pid = fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        if (kind == Kind::Windowed) {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            // Else SDL backs the software renderer's window with a GL
            // texture, and the GL stack it loads outweighs the game.
            setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
            if (!HaveSoundOutput()) setenv("SDL_AUDIODRIVER", "dummy", 1);
        }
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

    launch_support::Timings record;
    record.Read(timings);
    const std::map<std::string, long long>& at = record.first;
    // The end of the very first frame is its present.
    long long firstFrameEnd = -1;
    for (const auto& [key, ns] : at)
        if (key.rfind("first ", 0) == 0 && (firstFrameEnd < 0 || ns < firstFrameEnd)) firstFrameEnd = ns;
    out.roomLoads = record.count["loaded 1"] + record.count["loaded 2"];
    if (firstFrameEnd >= 0) out.firstPresentMs = (firstFrameEnd - start) / 1e6;
    auto ms = [&](const std::string& to, long long from) {
        return at.count(to) && from >= 0 ? (at.at(to) - from) / 1e6 : -1.0;
    };
    auto when = [&](const std::string& key) { return record.At(key); };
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
    switch (kind) {
        case Kind::Headless: return out.toLogoMs >= 0 && out.doorChangeMs >= 0;
        case Kind::Windowed: return at.count("first 0") > 0;
        case Kind::Walk: return out.roomLoads == 1 + 2 * rounds;
        case Kind::Continue: out.chapterChangeMs = change(room); return out.chapterChangeMs >= 0;
    }
    return false;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

}  // namespace

// The change into each room of `rooms` from the loading scene, continuing a
// game saved there; false when one could not be timed. Prints whether each
// is under 8 ms.
bool ChangesInto(const std::vector<const char*>& rooms, const char* which, int runs) {
    std::printf("scene change, loading scene to each room of %s (continue), median of %d:\n", which, runs);
    bool slow = false;
    for (const char* room : rooms) {
        std::vector<double> times;
        for (int i = 0; i < runs; ++i) {
            testing_support::TempDir folder("pawprints-bench-");
            Run r;
            if (!Launch(folder.path(), Kind::Continue, 0, r, room)) {
                std::fprintf(stderr, "continue into %s failed\n", room);
                return false;
            }
            times.push_back(r.chapterChangeMs);
        }
        double m = Median(times);
        slow = slow || m >= 8;
        std::printf("  %-12s %8.1f ms  (min %.1f, max %.1f)\n", room, m, *std::min_element(times.begin(), times.end()),
                    *std::max_element(times.begin(), times.end()));
    }
    std::printf("every room under 8 ms: %s\n", slow ? "no" : "yes");
    return true;
}

std::vector<const char*> ChapterList() { return {std::begin(kChapter), std::end(kChapter)}; }

int main(int argc, char** argv) {
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    if (argc > 2 && std::string(argv[2]) == "harbour") return ChangesInto(kHarbour, "the harbour", runs) ? 0 : 1;
    if (argc > 2 && std::string(argv[2]) == "hill") return ChangesInto(kHill, "the hill", runs) ? 0 : 1;
    if (argc > 2 && std::string(argv[2]) == "towers") return ChangesInto(kTowers, "the city of towers", runs) ? 0 : 1;
    if (argc > 2 && std::string(argv[2]) == "tower") return ChangesInto(kTower, "the tower", runs) ? 0 : 1;
    std::vector<double> logo, door, newGame, title, peak;
    for (int i = 0; i < runs; ++i) {
        testing_support::TempDir folder("pawprints-bench-");  // a fresh data folder: a first launch each time
        Run r;
        if (!Launch(folder.path(), Kind::Headless, 0, r)) {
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
    if (argc > 2 && std::string(argv[2]) == "start") return 0;

    std::vector<double> present, titlePeak;
    for (int i = 0; i < runs; ++i) {
        testing_support::TempDir folder("pawprints-bench-");
        Run r;
        if (!Launch(folder.path(), Kind::Windowed, 0, r)) {
            std::fprintf(stderr, "windowed launch %d failed\n", i + 1);
            return 1;
        }
        present.push_back(r.firstPresentMs);
        titlePeak.push_back(r.peakKb / 1024.0);
    }
    std::printf("windowed (offscreen, software renderer, %s sound):\n", HaveSoundOutput() ? "real" : "dummy");
    std::printf("process start to the first present             %8.1f ms  (min %.1f, max %.1f)\n", Median(present),
                *std::min_element(present.begin(), present.end()), *std::max_element(present.begin(), present.end()));
    std::printf("peak memory on the title                        %8.1f MiB\n", Median(titlePeak));

    double walkPeak[2];
    const int walkRounds[2] = {1, 40};
    for (int i = 0; i < 2; ++i) {
        testing_support::TempDir folder("pawprints-bench-");
        Run r;
        if (!Launch(folder.path(), Kind::Walk, walkRounds[i], r)) {
            std::fprintf(stderr, "walk of %d rounds failed (%d room loads)\n", walkRounds[i], r.roomLoads);
            return 1;
        }
        walkPeak[i] = r.peakKb / 1024.0;
    }
    std::printf("walk room 1 <-> room 2, peak after 1 round      %8.1f MiB\n", walkPeak[0]);
    std::printf("                        peak after 40 rounds    %8.1f MiB  (+%.1f MiB)\n", walkPeak[1],
                walkPeak[1] - walkPeak[0]);

    return ChangesInto(ChapterList(), "the chapter", runs) ? 0 : 1;
}
