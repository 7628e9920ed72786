#include "engine/objects/random.h"

namespace eng {

namespace {
// SplitMix64: small, fast and the same on every compiler and library,
// which std's distributions are not.
struct State {
    uint64_t seed = Random::kDefaultSeed;
    uint64_t s = Random::kDefaultSeed;
};
State& S() {
    static State st;
    return st;
}
uint64_t Next() {
    uint64_t z = (S().s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::InitState(uint64_t seed) { S().seed = S().s = seed; }
uint64_t Random::seed() { return S().seed; }

float Random::value() {
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 reaches 1.
    return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    double span = static_cast<double>(static_cast<int64_t>(max) - min);
    // 53 random bits as a fraction in [0, 1): the pick stays below span.
    double unit = static_cast<double>(Next() >> 11) * 0x1.0p-53;
    auto pick = static_cast<int64_t>(unit * span);
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(pick));
}

}  // namespace eng
