/*
 * Runs one parameterised test over a table of patterns, arguments and expected texts. Each row is
 * formatted once while the log is captured, so both the text and the number of warnings are
 * checked. A new formatting rule needs only a new row.
 */
#include "engine/Platform/StringFormat.h"

#include <gtest/gtest.h>

#include "engine/Core/Log.h"

namespace {
using namespace Engine;

struct FormatCase {
    const char* name;
    const char* pattern;
    std::vector<FormatArg> args;
    const char* expected;
    // True for patterns that cannot be formatted. Such a row expects its own pattern back
    // unchanged and exactly one warning; other rows expect none.
    bool bad;
};

class StringFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(StringFormatTest, FormatsLikeTheInvariantCulture) {
    const FormatCase& c = GetParam();
    LogCapture capture;
    EXPECT_EQ(StringFormat::Format(c.pattern, c.args), c.expected);
    EXPECT_EQ(capture.Count(LogLevel::Warning), c.bad ? 1 : 0);
}

// Halves round away from zero: 2.5 gives 3, -2.5 gives -3, and 2.25 with one decimal gives 2.3. A
// negative that rounds to zero loses its sign, and 9.96 carries over to 10.0. Exponents appear at
// 1e15 and at 0.00001, but 0.0001 stays plain. A positive width aligns right, a negative one left.
// One bad item spoils the whole pattern, so "{0} and {1}" with a single argument is returned
// untouched. The lambda turns the row's name into the test's name, so names must be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Items, StringFormatTest,
    ::testing::Values(
        FormatCase{"Plain", "Level {0}", {3}, "Level 3", false},
        FormatCase{"TwoItems", "Slots: {0}/{1}", {2, 5}, "Slots: 2/5", false},
        FormatCase{"Reordered", "{1}:{0}", {"a", "b"}, "b:a", false},
        FormatCase{"Repeated", "{0}{0}", {7}, "77", false},
        FormatCase{"FloatDefault", "{0}", {1.5f}, "1.5", false},
        FormatCase{"FloatShortest", "{0}", {0.1f}, "0.1", false},
        FormatCase{"DoubleShortest", "{0}", {0.1 + 0.2}, "0.30000000000000004", false},
        FormatCase{"WholeFloat", "{0}", {100.0f}, "100", false},
        FormatCase{"LargeExponent", "{0}", {1e15}, "1E+15", false},
        FormatCase{"SmallExponent", "{0}", {0.00001}, "1E-05", false},
        FormatCase{"SmallPlain", "{0}", {0.0001}, "0.0001", false},
        FormatCase{"ZeroFormatRoundsAway", "{1:0}", {"x", 2.5f}, "3", false},
        FormatCase{"ZeroFormatDown", "{0:0}", {49.4f}, "49", false},
        FormatCase{"ZeroFormatNegative", "{0:0}", {-2.5}, "-3", false},
        FormatCase{"NegativeToZero", "{0:0}", {-0.2}, "0", false},
        FormatCase{"TwoDigits", "{0}:{1:00}", {5, 7}, "5:07", false},
        FormatCase{"OneDecimal", "{0:0.0}", {3.14159}, "3.1", false},
        FormatCase{"OneDecimalCarry", "{0:0.0}", {9.96}, "10.0", false},
        FormatCase{"OptionalDecimals", "{0:0.##}", {2.5}, "2.5", false},
        FormatCase{"Grouped", "{0:N0}", {1234567}, "1,234,567", false},
        FormatCase{"GroupedDecimals", "{0:N2}", {1234.5}, "1,234.50", false},
        FormatCase{"Fixed", "{0:F1}", {2.25}, "2.3", false},
        FormatCase{"PaddedInt", "{0:D3}", {7}, "007", false},
        FormatCase{"CustomGroups", "{0:#,##0}", {1234}, "1,234", false},
        FormatCase{"Alignment", "[{0,4}][{1,-3}]", {7, "a"}, "[   7][a  ]", false},
        FormatCase{"Escapes", "{{{0}}}", {1}, "{1}", false},
        FormatCase{"Bool", "{0}", {true}, "True", false},
        FormatCase{"StringIgnoresFormat", "{0:0.0}", {"ab"}, "ab", false},
        FormatCase{"Cyrillic", "Вход: {0}", {150}, "Вход: 150", false},
        FormatCase{"ColourTag", "<color=#{0}>{1}</color>", {"FF0000", "Редкая"}, "<color=#FF0000>Редкая</color>",
                   false},
        FormatCase{"NoItems", "Plain text", {}, "Plain text", false},
        FormatCase{"StrayOpen", "Price { {0}", {1}, "Price { {0}", true},
        FormatCase{"StrayClose", "Price } {0}", {1}, "Price } {0}", true},
        FormatCase{"Unclosed", "Price {0", {1}, "Price {0", true},
        FormatCase{"MissingArgument", "{0} and {1}", {1}, "{0} and {1}", true},
        FormatCase{"NotAnIndex", "{name}", {1}, "{name}", true},
        FormatCase{"EmptyItem", "{}", {1}, "{}", true},
        FormatCase{"IntegerOnlyFormat", "{0:D2}", {1.5}, "{0:D2}", true},
        FormatCase{"UnknownFormat", "{0:Q}", {1}, "{0:Q}", true}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace
