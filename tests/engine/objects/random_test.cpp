// The game-wide random sequence: repeatable from a seed, within its ranges.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/objects/random.h"
#include "support/engine_fixture.h"

using namespace eng;

namespace {

// Reseeds the shared sequence before drawing, so the result depends on the seed alone and not on
// what was drawn earlier.
std::vector<float> Draw(uint64_t seed) {
    Random::InitState(seed);
    std::vector<float> out;
    for (int i = 0; i < 8; ++i) out.push_back(Random::Range(0.5f, 2.1f));
    return out;
}

TEST(Random, SameSeedSameSequenceOtherSeedOtherSequence) {
    EXPECT_EQ(Draw(7), Draw(7));
    EXPECT_NE(Draw(7), Draw(8));
}

TEST(Random, RangesKeepTheirBounds) {
    Random::InitState(1);
    std::set<int> ints;
    for (int i = 0; i < 2000; ++i) {
        float f = Random::Range(0.5f, 2.0f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 2.0f);
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        int n = Random::Range(-2, 3);  // max excluded
        ASSERT_GE(n, -2);
        ASSERT_LT(n, 3);
        ints.insert(n);
    }
    // 2000 draws over five values: each one must turn up, so both -2 and 2 can be reached.
    EXPECT_EQ(ints, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(Random::Range(4, 4), 4);
    // An int range that is empty or reversed gives back its first argument, while a reversed float
    // range still draws between its two ends.
    EXPECT_EQ(Random::Range(5, 1), 5);
    float reversed = Random::Range(3.0f, 1.0f);
    EXPECT_GE(reversed, 1.0f);
    EXPECT_LE(reversed, 3.0f);
}

TEST(Random, WholeIntRangeDoesNotOverflow) {
    Random::InitState(3);
    // The width of this range is 4294967295, too large for a signed 32-bit int, so subtracting the
    // bounds as int would overflow.
    for (int i = 0; i < 100; ++i) EXPECT_LT(Random::Range(INT32_MIN, INT32_MAX), INT32_MAX);
}

class RandomInEngine : public testing_support::EngineTest {};

// Each headless test or run starts from the same point of the sequence.
TEST_F(RandomInEngine, HeadlessStartsFromTheFixedSeed) {
    EXPECT_EQ(Random::seed(), Random::kDefaultSeed);
    float first = Random::value();
    // Restarts the sequence from the default seed, so the next draw equals the first.
    eng::App::Reset();
    EXPECT_EQ(Random::value(), first);
}

}  // namespace
