#include "engine/objects/random.h"

#include <random>

namespace eng {

namespace {
std::mt19937& Gen() {
    static std::mt19937 gen(5489u);
    return gen;
}
}  // namespace

void Random::InitState(uint32_t seed) { Gen().seed(seed); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Wide arithmetic, so the whole int range does not overflow.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    uint64_t draw = std::uniform_int_distribution<uint64_t>(0, span - 1)(Gen());
    return static_cast<int>(min + static_cast<int64_t>(draw));
}

float Random::value() {
    // Dividing by the largest draw makes both 0 and 1 reachable.
    return static_cast<float>(static_cast<double>(Gen()()) / static_cast<double>(std::mt19937::max()));
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

}  // namespace eng
