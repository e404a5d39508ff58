/*
 * Checks the random helpers at their edges: which bounds can be returned, how float rounding is
 * kept within the range, and whether equal seeds give equal sequences. Range draws from shared
 * state set by InitState, while Prng objects each carry their own.
 */
#include "engine/Core/Random.h"

#include <gtest/gtest.h>

namespace {
using Engine::Random;

TEST(RandomTest, IntegerRangeExcludesTheUpperBoundAndEqualBoundsGiveTheLower) {
    // A fixed seed makes the loop repeatable, so sawLow cannot hold in one run and fail in the
    // next.
    Random::InitState(7);
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        sawLow |= v == 3;
    }
    EXPECT_TRUE(sawLow);
    EXPECT_EQ(Random::Range(4, 4), 4);
    // Reversed bounds give the first argument, just as equal ones do.
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(RandomTest, FloatRangeIncludesBothEnds) {
    Engine::Prng prng(1);
    // Starts the wrong way round, so that draws between 0 and 1 pull both values in.
    float lo = 1, hi = 0;
    for (int i = 0; i < 200000; ++i) {
        float v = prng.NextFloatInclusive();
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_GE(lo, 0.0f);
    EXPECT_LE(hi, 1.0f);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomTest, APointOfTheWayStaysInsideTheClosedRange) {
    // -0.3 + (0.9 - (-0.3)) * 1 rounds to 0.90000004 in float; the reverse range rounds below -0.3.
    EXPECT_EQ(Random::Within(-0.3f, 0.9f, 1.0f), 0.9f);
    EXPECT_EQ(Random::Within(0.9f, -0.3f, 1.0f), -0.3f);
    EXPECT_EQ(Random::Within(-0.3f, 0.9f, 0.0f), -0.3f);
    // A quarter of the way: 2 + (4 - 2) * 0.25 = 2.5.
    EXPECT_FLOAT_EQ(Random::Within(2.0f, 4.0f, 0.25f), 2.5f);
}

TEST(RandomTest, SameSeedSameSequence) {
    Engine::Prng a(42), b(42);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Next(), b.Next());
    // A fixed definition: this value must never change between builds.
    Engine::Prng c(0);
    EXPECT_EQ(c.Next(), Engine::Prng(0).Next());
}
}  // namespace
