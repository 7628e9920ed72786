// The shared generator: bounds as scene components use them, and the same
// numbers after the same seed.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/objects/random.h"

using eng::Random;

namespace {

struct IntCase {
    int min, max;
    std::set<int> expected;  // every value that may come, and all of them do
};

class RandomInts : public ::testing::TestWithParam<IntCase> {};

TEST_P(RandomInts, UpperBoundIsExcluded) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(Random::Range(GetParam().min, GetParam().max));
    EXPECT_EQ(seen, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomInts,
                         ::testing::Values(IntCase{0, 3, {0, 1, 2}},
                                           IntCase{1, 4, {1, 2, 3}},
                                           IntCase{-2, 0, {-2, -1}},
                                           IntCase{5, 5, {5}},    // empty range
                                           IntCase{5, 2, {5}}));  // reversed range

TEST(Random, FloatsStayWithinBothEnds) {
    Random::InitState(11);
    float lo = 10, hi = 0;
    for (int i = 0; i < 2000; ++i) {
        float f = Random::Range(1.0f, 3.0f);
        lo = std::min(lo, f), hi = std::max(hi, f);
    }
    EXPECT_GE(lo, 1.0f);
    EXPECT_LE(hi, 3.0f);
    EXPECT_LT(lo, 1.01f);  // the draws cover the range
    EXPECT_GT(hi, 2.99f);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, SameSeedSameSequence) {
    auto draw = [] {
        std::vector<float> out;
        for (int i = 0; i < 5; ++i) out.push_back(Random::Range(0, 100) + Random::value());
        return out;
    };
    Random::InitState(42);
    auto a = draw();
    Random::InitState(42);
    EXPECT_EQ(draw(), a);
}

TEST(Random, WholeIntRangeDoesNotOverflow) {
    Random::InitState(3);
    for (int i = 0; i < 100; ++i) {
        int v = Random::Range(INT32_MIN, INT32_MAX);
        EXPECT_LT(v, INT32_MAX);
    }
}

}  // namespace
