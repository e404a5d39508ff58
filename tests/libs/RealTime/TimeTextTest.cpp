/*
 * Checks the text form used for saved times: FormatUtc and ParseUtc must undo each other to the
 * millisecond, malformed text must give no value, and spans must not go below zero.
 */
#include <gtest/gtest.h>

#include "libs/RealTime/TimeText.h"

using namespace RealTimeSystem;
using namespace std::chrono;

TEST(TimeText, WritesTheInvariantPatternInUtc) {
    // A leap day with small parts also tests the padding: 5 becomes 05 and 7 becomes 007.
    auto time = sys_days{year{2024} / 2 / 29} + hours{23} + minutes{5} + seconds{9} + milliseconds{7};
    EXPECT_EQ(FormatUtc(time_point_cast<system_clock::duration>(time)), "2024-02-29 23:05:09,007");
    auto back = ParseUtc("2024-02-29 23:05:09,007");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, time_point_cast<system_clock::duration>(time));
    EXPECT_EQ(ParseUtc("2024-02-29 23:05:09.007"), back) << "a point for the comma";
}

TEST(TimeText, RefusesWhatIsNotATime) {
    // February 30 has the right shape but is no calendar day. Years 1 and 9999 are refused
    // although they are well formed.
    for (const char* text :
         {"", "garbage", "2024-02-30 10:00:00,000", "2023-13-01 10:00:00,000", "2024-01-01 24:00:00,000",
          "2024-01-01 10:00:00", "2024/01/01 10:00:00,000", "2024-01-01 10:00:00,000Z",
          "9999-01-01 10:00:00,000", "0001-01-01 00:00:00,000", "13.05.2024 10:00:00"})
        EXPECT_FALSE(ParseUtc(text).has_value()) << text;
}

TEST(TimeText, SecondsAreNeverNegative) {
    auto now = system_clock::now();
    EXPECT_DOUBLE_EQ(SecondsBetween(now - seconds{90}, now), 90.0);
    EXPECT_EQ(SecondsBetween(now, now - hours{1}), 0.0);
}
