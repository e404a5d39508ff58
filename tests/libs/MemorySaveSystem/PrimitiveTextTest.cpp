/*
 * Pins the text form of single values through a pair of function templates: ToPrimitiveText writes
 * a value, and FromPrimitiveText reads one back, answering with an empty optional when the text
 * does not fit the asked type. The cases share no state and can run in any order.
 */
#include "libs/MemorySaveSystem/PrimitiveText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace MemorySaveSystem;

TEST(PrimitiveText, FloatsReadBackExactly) {
    for (float value : {0.1f, 0.75f, -3.25f, 1e-38f, 3.4e38f, 16777217.0f, 0.0f}) {
        auto text = ToPrimitiveText(value);
        // The reader also accepts a comma as decimal mark, so a comma written here would survive
        // the read back unnoticed.
        EXPECT_EQ(text.find(','), std::string::npos) << text;
        auto back = FromPrimitiveText<float>(text);
        ASSERT_TRUE(back.has_value()) << text;
        // Exact equality is meant: 1e-38f lies below the smallest normal float and 3.4e38f near
        // the largest, so lost digits or a flushed subnormal show here.
        EXPECT_EQ(*back, value) << text;
    }
    EXPECT_EQ(ToPrimitiveText(1234567.125), "1234567.125");
}

TEST(PrimitiveText, ReadsInvariantAndLegacyForms) {
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    // A lone comma is the decimal mark, so "0,75" gives 0.75, but a second separator of either
    // kind makes the text unreadable: "1,234.5" is refused, not taken as 1234.5.
    const Case cases[] = {
        {"0.75", 0.75}, {"0,75", 0.75}, {" 12 ", 12.0}, {"-1,5", -1.5}, {"1,234.5", std::nullopt},
        {"1,2,3", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt}, {"nan", std::nullopt},
        {"inf", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(FromPrimitiveText<double>(c.text), c.expected) << c.text;
}

TEST(PrimitiveText, NonFiniteFloatIsWrittenAsZero) {
    EXPECT_EQ(ToPrimitiveText(std::numeric_limits<float>::quiet_NaN()), "0");
    EXPECT_EQ(ToPrimitiveText(-std::numeric_limits<double>::infinity()), "0");
}

TEST(PrimitiveText, BooleansCharsAndIntegers) {
    EXPECT_EQ(ToPrimitiveText(true), "True");
    EXPECT_EQ(ToPrimitiveText(false), "False");
    EXPECT_EQ(FromPrimitiveText<bool>("True"), true);
    EXPECT_EQ(FromPrimitiveText<bool>("false"), false);
    EXPECT_EQ(FromPrimitiveText<bool>("1"), std::nullopt);
    EXPECT_EQ(ToPrimitiveText('x'), "x");
    EXPECT_EQ(FromPrimitiveText<char>("x"), 'x');
    EXPECT_EQ(FromPrimitiveText<int>("-42"), -42);
    EXPECT_EQ(FromPrimitiveText<int>("4.5"), std::nullopt);
    EXPECT_EQ(FromPrimitiveText<int>("99999999999"), std::nullopt) << "out of range";
    EXPECT_EQ(FromPrimitiveText<unsigned>("-1"), std::nullopt);
}
