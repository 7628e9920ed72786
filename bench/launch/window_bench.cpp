// The game in a real window, on a virtual X display started here (Xvfb,
// 2400 x 1200, black root; no GPU, so GL would be Mesa's llvmpipe):
//   - process start to the first non-black pixel in the window, read back
//     from the X server every millisecond or so;
//   - the logos and the title with --renderer auto: peak memory, the most
//     threads at once, whether any GL library was loaded, and the presents
//     per second of the still title;
//   - the cat walking with the stick in room 1 for 10 s (right and left,
//     three seconds each way, never at a wall): presents per second against
//     the display's rate, the longest gap between two presents, the gaps
//     over 1.5 frames, and the CPU share of one core (every thread); at
//     1280 x 720 with each renderer asked for, and at 2340 x 1080 with the
//     software one.
// Each walk is followed by the same walk's yardstick, a bare SDL loop
// moving one picture in a window of the same size (bare_loop.h): gaps it
// shows too are the machine's.
// Usage: window_bench [runs, default 3] [renderers, default auto software];
// PAWPRINTS_BIN=<game binary>
// measures another build (an older one, for a before/after in one sitting).
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/launch/bare_loop.h"
#include "bench/launch/launch_support.h"
#include "tests/support/temp_dir.h"

namespace {

using launch_support::CpuAt;
using launch_support::CpuNs;
using launch_support::NowNs;
using launch_support::Sample;

constexpr int kScreenW = 2400, kScreenH = 1200;
constexpr long long kSecond = 1000000000LL;

std::string GameBinary() {
    const char* other = std::getenv("PAWPRINTS_BIN");
    return other && *other ? other : PAWPRINTS_BIN;
}

// Xvfb on the first free display from :91, until the object goes.
class VirtualDisplay {
public:
    VirtualDisplay() {
        for (int n = 91; n < 140 && name_.empty(); ++n) {
            if (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)) ||
                std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock"))
                continue;
            std::string display = ":" + std::to_string(n),
                        screen = std::to_string(kScreenW) + "x" + std::to_string(kScreenH) + "x24";
            std::fflush(nullptr);
            pid_ = fork();
            if (pid_ == 0) {
                std::freopen("/dev/null", "w", stdout);
                std::freopen("/dev/null", "w", stderr);
                execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", screen.c_str(), "-br", "-nolisten", "tcp",
                       "-noreset", static_cast<char*>(nullptr));
                _exit(127);
            }
            for (int wait = 0; wait < 100; ++wait) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                if (Display* d = XOpenDisplay(display.c_str())) {
                    display_ = d;
                    name_ = display;
                    break;
                }
                int status;
                if (waitpid(pid_, &status, WNOHANG) == pid_) break;  // taken meanwhile: the next one
            }
        }
    }
    ~VirtualDisplay() {
        if (display_) XCloseDisplay(display_);
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& name() const { return name_; }
    // Whether the middle of the screen (where the window opens) shows
    // anything but black.
    bool MiddleLit() const {
        constexpr int kSide = 64;
        XImage* img = XGetImage(display_, DefaultRootWindow(display_), (kScreenW - kSide) / 2, (kScreenH - kSide) / 2,
                                kSide, kSide, AllPlanes, ZPixmap);
        if (!img) return false;
        bool lit = false;
        for (int y = 0; y < kSide && !lit; ++y)
            for (int x = 0; x < kSide && !lit; ++x) lit = (XGetPixel(img, x, y) & 0xffffff) != 0;
        XDestroyImage(img);
        return lit;
    }

private:
    pid_t pid_ = -1;
    Display* display_ = nullptr;
    std::string name_;
};

struct Launched {
    pid_t pid = -1;
    long long start = 0;
};

// Starts `binary` (the game unless named) with `args` on the display.
Launched Start(const VirtualDisplay& x, const std::vector<std::string>& args, const std::string& log,
               const std::string& binary = GameBinary()) {
    Launched l;
    std::fflush(nullptr);
    l.start = NowNs();
    l.pid = fork();
    if (l.pid == 0) {
        setenv("DISPLAY", x.name().c_str(), 1);
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
        if (!launch_support::HaveSoundOutput()) setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::freopen(log.c_str(), "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        std::vector<std::string> a = args;
        a.insert(a.begin(), binary);
        std::vector<char*> argv;
        for (auto& s : a) argv.push_back(s.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return l;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

// Process start to the first non-black pixel, ms; -1 if none within 3 s.
double FirstLitPixel(const VirtualDisplay& x) {
    testing_support::TempDir folder("pawprints-window-");
    Launched l = Start(x, {"--frames", "600", "--data-dir", folder.path() + "/data"}, folder.path() + "/log.txt");
    double ms = -1;
    while (NowNs() - l.start < 3 * kSecond) {
        if (x.MiddleLit()) {
            ms = (NowNs() - l.start) / 1e6;
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    kill(l.pid, SIGTERM);
    waitpid(l.pid, nullptr, 0);
    // The next launch must find the screen black again.
    while (x.MiddleLit()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return ms;
}

struct Run {
    bool ok = false;
    long peakKb = 0;
    int threads = 0;
    bool glLoaded = false;
    double displayHz = 60;
    std::vector<Sample> cpu;
    launch_support::Timings timings;
};

bool MapsHoldGl(pid_t pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::string line;
    while (std::getline(maps, line))
        for (const char* gl : {"libGL.so", "libGLX", "libEGL", "_dri.so", "libgallium", "libLLVM"})
            if (line.find(gl) != std::string::npos) return true;
    return false;
}

int ThreadsOf(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key)
        if (key == "Threads:") {
            int n = 0;
            status >> n;
            return n;
        }
    return 0;
}

// Runs the game (or the bare loop) to its end, sampling CPU, threads and
// loaded libraries.
Run Play(const VirtualDisplay& x, std::vector<std::string> args, const std::string& script = "", bool bare = false) {
    testing_support::TempDir folder("pawprints-window-");
    std::string timings = folder.path() + "/timings.txt", log = folder.path() + "/log.txt";
    if (bare) args.push_back(timings);
    else args.insert(args.end(), {"--data-dir", folder.path() + "/data", "--timings", timings});
    if (!script.empty()) args.insert(args.end(), {"--input-script", folder.Write("walk.script", script)});
    Run r;
    Launched l = bare ? Start(x, args, log, "/proc/self/exe") : Start(x, args, log);
    int status = 0;
    rusage usage{};
    for (int k = 0;; ++k) {
        pid_t done = wait4(l.pid, &status, WNOHANG, &usage);
        if (done == l.pid) break;
        if (done < 0) return r;
        long long cpu = CpuNs(l.pid);
        if (cpu >= 0) r.cpu.push_back({NowNs(), cpu});
        r.threads = std::max(r.threads, ThreadsOf(l.pid));
        if (k % 25 == 0) r.glLoaded = r.glLoaded || MapsHoldGl(l.pid);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return r;
    r.peakKb = usage.ru_maxrss;
    std::ifstream in(log);
    std::string line;
    while (std::getline(in, line))
        if (auto at = line.find("display refreshes at "); at != std::string::npos) {
            double hz = std::atof(line.c_str() + at + 21);
            if (hz > 0) r.displayHz = hz;
        }
    r.ok = (r.timings.Read(timings) || bare) && r.cpu.size() > 2;
    return r;
}

// Right and left with the stick, three seconds each way, from 13 s (room 1
// opens at about 11 s).
std::string WalkScript(int newGameX, int newGameY) {
    char s[512];
    std::snprintf(s, sizeof s,
                  "11s pointer down %d %d\n11.05s pointer up %d %d\n"
                  "12.5s pad 1 connect \"Xbox Wireless Controller\"\n"
                  "13s pad 1 axis leftx 1\n16s pad 1 axis leftx -1\n19s pad 1 axis leftx 1\n"
                  "22s pad 1 axis leftx -1\n25s pad 1 axis leftx 0\n26s quit\n",
                  newGameX, newGameY, newGameX, newGameY);
    return s;
}

struct Walk {
    double presentsPerSecond = -1, longestGapMs = -1, cpuShare = -1, displayHz = 60;
    int longGaps = 0;
};

// The presents, gaps and CPU of a run over ten seconds from `from`.
Walk Measured(const Run& r, long long from) {
    Walk w;
    long long to = from + 10 * kSecond;
    std::vector<long long> p;
    for (long long t : r.timings.presents)
        if (t >= from && t < to) p.push_back(t);
    w.displayHz = r.displayHz;
    w.presentsPerSecond = p.size() / 10.0;
    const double frameMs = 1000.0 / r.displayHz;
    w.longestGapMs = 0;
    for (size_t i = 1; i < p.size(); ++i) {
        double gap = (p[i] - p[i - 1]) / 1e6;
        w.longestGapMs = std::max(w.longestGapMs, gap);
        if (gap > 1.5 * frameMs) ++w.longGaps;
    }
    w.cpuShare = (CpuAt(r.cpu, to) - CpuAt(r.cpu, from)) / 1e9 / 10.0;
    return w;
}

Walk MeasureWalk(const VirtualDisplay& x, const std::vector<std::string>& args, int newGameX, int newGameY) {
    Run r = Play(x, args, WalkScript(newGameX, newGameY));
    long long room = r.ok ? r.timings.At("first 1") : -1;
    // Ten seconds from half a second after the stick is pushed.
    return room < 0 ? Walk() : Measured(r, room + 5 * kSecond / 2);
}

// The bare loop for 12 s; its ten seconds from the first.
Walk MeasureBareLoop(const VirtualDisplay& x, int width, int height) {
    Run r = Play(x, {"--bare-loop", std::to_string(width), std::to_string(height), "12"}, "", true);
    return !r.ok || r.timings.presents.empty() ? Walk() : Measured(r, r.timings.presents.front() + kSecond);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 6 && std::string(argv[1]) == "--bare-loop")
        return bare_loop::Run(std::atoi(argv[2]), std::atoi(argv[3]), std::atof(argv[4]), argv[5]);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    // The title and the walk with each renderer named (auto, gpu,
    // software).
    std::vector<const char*> renderers;
    for (int i = 2; i < argc; ++i) renderers.push_back(argv[i]);
    if (renderers.empty()) renderers = {"auto", "software"};
    VirtualDisplay x;
    if (x.name().empty()) {
        std::fprintf(stderr, "no virtual display (is Xvfb installed?)\n");
        return 1;
    }
    std::printf("game: %s; display %s (%dx%d), %s sound; medians of %d\n", GameBinary().c_str(), x.name().c_str(),
                kScreenW, kScreenH, launch_support::HaveSoundOutput() ? "real" : "dummy", runs);

    std::vector<double> lit;
    for (int i = 0; i < runs; ++i) lit.push_back(FirstLitPixel(x));
    std::printf("process start to the first non-black pixel      %8.1f ms  (min %.1f, max %.1f)\n", Median(lit),
                *std::min_element(lit.begin(), lit.end()), *std::max_element(lit.begin(), lit.end()));

    for (const char* renderer : renderers) {
        std::vector<double> peak, threads, still;
        bool gl = false;
        for (int i = 0; i < runs; ++i) {
            // The logos, then about 3 s of the still title.
            Run r = Play(x, {"--renderer", renderer, "--frames", "780"});
            long long title = r.ok ? r.timings.At("first 0") : -1;
            if (title < 0) {
                std::fprintf(stderr, "the title run failed\n");
                return 1;
            }
            peak.push_back(r.peakKb / 1024.0);
            threads.push_back(r.threads);
            gl = gl || r.glLoaded;
            long long from = title + 2 * kSecond, to = from + 3 * kSecond / 2;
            long n = std::count_if(r.timings.presents.begin(), r.timings.presents.end(),
                                   [&](long long t) { return t >= from && t < to; });
            still.push_back(n / 1.5);
        }
        std::printf(
            "title, --renderer %-9s peak memory %.1f MiB, threads at most %.0f, a GL library loaded: %s, "
            "still title presents/s %.1f\n",
            renderer, Median(peak), Median(threads), gl ? "yes" : "no", Median(still));
    }

    struct Case {
        std::string name;
        std::vector<std::string> args;
        int newGameX, newGameY;  // "New Game" on the title, in window pixels
        int width, height;
    };
    std::vector<Case> cases;
    for (const char* renderer : renderers) {
        cases.push_back({std::string("1280x720, ") + renderer, {"--renderer", renderer}, 640, 320, 1280, 720});
        if (std::string(renderer) == "software")
            cases.push_back({std::string("2340x1080, ") + renderer,
                             {"--renderer", renderer, "--window", "2340x1080"},
                             1170,
                             480,
                             2340,
                             1080});
    }
    // A walk's figures, medians over the runs.
    struct Figures {
        std::vector<double> rate, gap, cpu, longGaps;
        double hz = 60;
        void Add(const Walk& w) {
            rate.push_back(w.presentsPerSecond);
            gap.push_back(w.longestGapMs);
            cpu.push_back(w.cpuShare);
            longGaps.push_back(w.longGaps);
            hz = w.displayHz;
        }
        void Print(const std::string& what) const {
            std::printf(
                "%-41s presents/s %.1f of %.0f Hz (%.1f %%), longest gap %.1f ms, gaps over 1.5 frames %.0f "
                "(%.0f to %.0f), CPU %.3f of a core\n",
                what.c_str(), Median(rate), hz, 100 * Median(rate) / hz, Median(gap), Median(longGaps),
                *std::min_element(longGaps.begin(), longGaps.end()),
                *std::max_element(longGaps.begin(), longGaps.end()), Median(cpu));
        }
    };
    for (const Case& c : cases) {
        Figures game, bare;
        for (int i = 0; i < runs; ++i) {
            Walk w = MeasureWalk(x, c.args, c.newGameX, c.newGameY);
            Walk b = MeasureBareLoop(x, c.width, c.height);
            if (w.presentsPerSecond < 0 || b.presentsPerSecond < 0) {
                std::fprintf(stderr, "the walk at %s failed\n", c.name.c_str());
                return 1;
            }
            game.Add(w);
            bare.Add(b);
        }
        game.Print("walk with the stick, " + c.name);
        bare.Print("  the bare SDL loop beside it");
    }
    return 0;
}
