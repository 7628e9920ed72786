#pragma once
// One game-wide random sequence, so a headless run or an input-script
// replay draws the same numbers every time. Headless runs and tests start
// from a fixed seed, windowed play from the clock; --seed N picks one.
#include <cstdint>

namespace eng {

class Random {
public:
    static void InitState(uint64_t seed);
    static uint64_t seed();

    // Uniform in [0, 1], both ends included.
    static float value();
    // Uniform between min and max, both included (either order).
    static float Range(float min, float max);
    // Uniform in [min, max); min when max <= min.
    static int Range(int min, int max);

    static constexpr uint64_t kDefaultSeed = 20240601;
};

}  // namespace eng
