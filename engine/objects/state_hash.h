#pragma once
// A fingerprint of the game's state: the loaded scenes, every object's name,
// tag, layer, active flag and local transform, plus what other modules add
// (the game adds its own tables). Two runs of one input script that agree
// frame for frame print the same fingerprints; the first frame they differ
// is where to look.
//
// With --state-hash FILE, a headless or windowed run writes one line per
// frame, "<frame> <16 hex digits>", written atomically at quit.
#include <cstdint>
#include <functional>
#include <string_view>

namespace eng {

class StateHasher {
public:
    void Add(const void* bytes, size_t n);
    void Add(std::string_view s) {
        Add(s.data(), s.size());
        Add("\0", 1);
    }
    void Add(uint64_t v) { Add(&v, sizeof v); }
    void Add(float f) { Add(&f, sizeof f); }
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 1469598103934665603ull;  // FNV-1a
};

class StateHash {
public:
    static uint64_t Compute();
    // Adds a source of state; returns an id for RemoveSource.
    static int AddSource(std::function<void(StateHasher&)> source);
    static void RemoveSource(int id);
};

}  // namespace eng
