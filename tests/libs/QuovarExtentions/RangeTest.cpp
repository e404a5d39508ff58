/*
 * Tests a pair of float bounds that doubles as a source of random numbers: converting it to int or
 * float, or asking for its text, makes a new draw from the engine's random state. Seeds are set
 * before the draws, and the results are compared with the bounds. The last test covers the JSON
 * form.
 */
#include <gmock/gmock.h>

#include <set>
#include <string>

#include "engine/Core/Random.h"
#include "engine/Data/Json.h"
#include "libs/QuovarExtentions/Range.h"

namespace {
using QuovarExtentions::Range;

TEST(RangeTest, MiddleAndInclusiveContains) {
    Range degrees(0, 360);
    EXPECT_FLOAT_EQ(degrees.Middle(), 180);
    struct Case {
        float value;
        bool inside;
    };
    for (Case c : {Case{0, true}, Case{360, true}, Case{180, true}, Case{-0.001f, false}, Case{360.001f, false}})
        EXPECT_EQ(degrees.Contains(c.value), c.inside) << c.value;
    // Nothing orders the bounds: an inverted range contains nothing.
    EXPECT_FALSE(Range(5, 1).Contains(3));
}

TEST(RangeTest, IntegerDrawsTruncateTheBoundsAndIncludeBoth) {
    struct Case {
        const char* name;
        Range range;
        std::set<int> expected;
    };
    // Both bounds are cut toward zero before drawing: 5.9 becomes 5, so 6 is never drawn, and -1.5
    // becomes -1, where rounding down would let -2 in.
    const Case cases[] = {
        {"2.7 .. 5.9", Range(2.7f, 5.9f), {2, 3, 4, 5}},
        {"-1.5 .. 1.2: truncation toward zero", Range(-1.5f, 1.2f), {-1, 0, 1}},
        {"equal bounds", Range(3, 3), {3}},
    };
    Engine::Random::InitState(7);
    for (const Case& c : cases) {
        std::set<int> seen;
        // At most four values are possible, so 400 draws should reach them all, both ends
        // included.
        for (int i = 0; i < 400; ++i) seen.insert(c.range.RandomIntValue());
        EXPECT_EQ(seen, c.expected) << c.name;
        EXPECT_TRUE(c.expected.contains(static_cast<int>(c.range))) << c.name;
    }
}

TEST(RangeTest, FloatDrawsAndTheirTextStayInsideTheBounds) {
    Range range(5, 35);
    Engine::Random::InitState(11);
    // The start values lie outside the range on the opposite sides, so the first draw replaces
    // both.
    float lowest = 100, highest = -100;
    for (int i = 0; i < 2000; ++i) {
        float value = static_cast<float>(range);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        ASSERT_TRUE(range.Contains(value)) << value;
        // The text form is a fresh draw, not the bounds.
        ASSERT_TRUE(range.Contains(std::stof(range.ToString())));
    }
    // Guards against draws that bunch in the middle: each outer unit is 1/30 of the width, and
    // 2000 draws should land in both.
    EXPECT_LT(lowest, 6);
    EXPECT_GT(highest, 34);
}

TEST(RangeTest, FieldsAreDataInDeclarationOrder) {
    // Max is written before Min, although the constructor takes Min first. Reading goes by name,
    // so the text below may have them the other way round.
    EXPECT_EQ(Engine::ToJson(Range(0.5f, 2)), R"({"Max":2.0,"Min":0.5})");
    Range read;
    ASSERT_TRUE(Engine::FromJson(R"({"Min":5,"Max":35})", read));
    EXPECT_EQ(read.Min, 5);
    EXPECT_EQ(read.Max, 35);
}
}  // namespace
