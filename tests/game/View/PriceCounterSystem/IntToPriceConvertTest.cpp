/*
 * Checks how whole and fractional amounts become price text, grouped in threes with a space after
 * each group, and how Price wraps the same conversion.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "game/View/PriceCounterSystem/IntToPriceConvert.h"
#include "game/View/PriceCounterSystem/Price.h"

namespace {
using View::PriceCounterSystem::IntToPriceConvert;
using View::PriceCounterSystem::Price;

TEST(IntToPriceConvertTest, EveryGroupOfThreeIsFollowedByASpaceAndZeroStandsAlone) {
    struct Case {
        int value;
        const char* text;
    };
    // Zero is the one value without a trailing space. INT_MIN has no positive counterpart in int,
    // so its digits cannot be obtained by simply negating it.
    const Case cases[] = {
        {0, "0"},
        {5, "5 "},
        {7, "7 "},
        {123, "123 "},
        {999, "999 "},
        {1000, "1 000 "},
        {1234, "1 234 "},
        {1000000, "1 000 000 "},
        {-5, "-5 "},
        {-1234, "-1 234 "},
        {INT_MAX, "2 147 483 647 "},
        {INT_MIN, "-2 147 483 648 "},
    };
    for (const Case& c : cases) EXPECT_EQ(IntToPriceConvert::ToPrice(c.value), c.text) << c.value;
}

TEST(IntToPriceConvertTest, FloatsTruncateTowardZeroAndSaturateOutsideTheIntRange) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float value;
        const char* text;
    };
    // Truncation comes before formatting, so -0.4 gives "0" with no minus sign. 2147483648 is one
    // above INT_MAX and therefore already saturates.
    const Case cases[] = {
        {0.99f, "0"},
        {0.4f, "0"},
        {-0.4f, "0"},
        {-0.5f, "0"},
        {123.9f, "123 "},
        {1e6f, "1 000 000 "},
        {-1234.7f, "-1 234 "},
        // Beyond 32 bits, the infinities and NaN: the nearest end of the range, or 0, never a wild value.
        {3e9f, "2 147 483 647 "},
        {-3e9f, "-2 147 483 648 "},
        {2147483648.0f, "2 147 483 647 "},
        {inf, "2 147 483 647 "},
        {-inf, "-2 147 483 648 "},
        {std::nanf(""), "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(IntToPriceConvert::ToPrice(c.value), c.text) << c.value;
    // The largest float below 2^31 still converts exactly.
    EXPECT_EQ(IntToPriceConvert::ToInt(2147483520.0f), 2147483520);
}

TEST(IntToPriceConvertTest, PriceConvertsBothWaysAndReadsAsAPrice) {
    // Both conversions are implicit, so a Price can stand wherever an int is expected. A default
    // Price holds 0.
    Price price = 4500;
    int back = price;
    EXPECT_EQ(back, 4500);
    EXPECT_EQ(price.ToString(), "4 500 ");
    EXPECT_EQ(Price().ToString(), "0");
}
}  // namespace
