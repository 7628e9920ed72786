#pragma once
// The game's random numbers: one generator for all scene components, so a
// run seeded alike (tests, replays of an input script) draws alike.
#include <cstdint>

namespace eng {

class Random {
public:
    // Restarts the sequence.
    static void InitState(uint32_t seed);
    // An int in min..max-1 (max excluded); min when the range is empty.
    static int Range(int min, int max);
    // A float in min..max, both ends included.
    static float Range(float min, float max);
    // A float in 0..1, both ends included.
    static float value();
};

}  // namespace eng
