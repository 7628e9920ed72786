#pragma once
// What the launch benchmarks share: the steady clock the game's --timings
// record uses, the CPU time of every thread of a process sampled from /proc,
// and the record itself.
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace launch_support {

// A sound output this machine has; without one SDL's dummy driver stands in.
inline bool HaveSoundOutput() {
    if (std::getenv("SDL_AUDIODRIVER")) return true;  // as the caller chose
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string pulse = runtime ? std::string(runtime) + "/pulse/native" : std::string();
    return access("/dev/snd", F_OK) == 0 || (!pulse.empty() && access(pulse.c_str(), F_OK) == 0);
}

inline long long NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// CPU time of every live thread of a process, in nanoseconds.
inline long long CpuNs(pid_t pid) {
    std::string dir = "/proc/" + std::to_string(pid) + "/task";
    DIR* d = opendir(dir.c_str());
    if (!d) return -1;
    long long sum = 0;
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] == '.') continue;
        std::ifstream in(dir + "/" + e->d_name + "/schedstat");
        long long onCpu = 0;
        if (in >> onCpu) sum += onCpu;
    }
    closedir(d);
    return sum;
}

struct Sample {
    long long ns, cpu;
};

// CPU time at `ns`, between the two samples around it.
inline double CpuAt(const std::vector<Sample>& s, long long ns) {
    auto it = std::lower_bound(s.begin(), s.end(), ns, [](const Sample& a, long long t) { return a.ns < t; });
    if (it == s.begin()) return it->cpu;
    if (it == s.end()) return s.back().cpu;
    const Sample& a = *(it - 1);
    const Sample& b = *it;
    return a.cpu + double(b.cpu - a.cpu) * double(ns - a.ns) / double(b.ns - a.ns);
}

// A --timings record: "<ns> <frame> <what> <scene>" lines; the first time
// of each "what scene", how often each came, and every present.
struct Timings {
    std::map<std::string, long long> first;
    std::map<std::string, int> count;
    std::vector<long long> presents;

    bool Read(const std::string& file) {
        std::ifstream in(file);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream s(line);
            long long ns;
            long frame;
            std::string what, scene;
            if (!(s >> ns >> frame >> what >> scene)) continue;
            if (what == "present") {
                presents.push_back(ns);
                continue;
            }
            first.emplace(what + " " + scene, ns);
            ++count[what + " " + scene];
        }
        return !first.empty();
    }
    long long At(const std::string& key) const {
        auto it = first.find(key);
        return it == first.end() ? -1 : it->second;
    }
};

}  // namespace launch_support
