/*
 * Converts between clock times and fixed-width UTC text, and measures spans for the callers.
 * ParseUtc walks the text with one shared position that Digits and Expect advance, and gives up at
 * the first mismatch. Only then are the ranges checked, so malformed text and impossible dates
 * both come back empty.
 */
#include "libs/RealTime/TimeText.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace RealTimeSystem {
namespace {
using namespace std::chrono;

// Reads exactly `count` digits at `at`.
std::optional<int> Digits(std::string_view text, size_t& at, size_t count) {
    // The position moves only on success. Signs and spaces are refused, since each character must
    // be a digit.
    if (at + count > text.size()) return std::nullopt;
    int value = 0;
    for (size_t i = 0; i < count; ++i) {
        char c = text[at + i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    at += count;
    return value;
}

// Takes one character if it is any of those in `accepted`.
bool Expect(std::string_view text, size_t& at, std::string_view accepted) {
    if (at >= text.size() || accepted.find(text[at]) == std::string_view::npos) return false;
    ++at;
    return true;
}
}  // namespace

std::string FormatUtc(Engine::WallClock::TimePoint time) {
    auto ms = time_point_cast<milliseconds>(time);
    // Rounds down, also before 1970: 1 ms before the epoch becomes 1969-12-31 with 23:59:59,999
    // left over, where truncation would leave a negative time of day.
    auto day = floor<days>(ms);
    year_month_day date{day};
    hh_mm_ss<milliseconds> clock{ms - day};
    // A four-digit year makes 23 characters plus the terminator.
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d,%03d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()), static_cast<int>(clock.subseconds().count()));
    return text;
}

std::optional<Engine::WallClock::TimePoint> ParseUtc(std::string_view text) {
    size_t at = 0;
    auto y = Digits(text, at, 4);
    if (!y || !Expect(text, at, "-")) return std::nullopt;
    auto mo = Digits(text, at, 2);
    if (!mo || !Expect(text, at, "-")) return std::nullopt;
    auto d = Digits(text, at, 2);
    if (!d || !Expect(text, at, " ")) return std::nullopt;
    auto h = Digits(text, at, 2);
    if (!h || !Expect(text, at, ":")) return std::nullopt;
    auto mi = Digits(text, at, 2);
    if (!mi || !Expect(text, at, ":")) return std::nullopt;
    auto s = Digits(text, at, 2);
    if (!s || !Expect(text, at, ",.")) return std::nullopt;
    auto f = Digits(text, at, 3);
    // Text left over after the milliseconds makes the whole time invalid.
    if (!f || at != text.size()) return std::nullopt;
    year_month_day date{year{*y}, month{static_cast<unsigned>(*mo)}, day{static_cast<unsigned>(*d)}};
    // Outside these years the nanosecond clock would overflow; no real save holds such a time.
    if (*y < 1900 || *y > 2200) return std::nullopt;
    // ok() knows month lengths and leap years, so 30 February is refused; so is a leap second
    // written as 60.
    if (!date.ok() || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;
    auto point = sys_days{date} + hours{*h} + minutes{*mi} + seconds{*s} + milliseconds{*f};
    // FormatUtc drops everything below a millisecond, so a time that went through text can come
    // back slightly earlier.
    return time_point_cast<Engine::WallClock::TimePoint::duration>(point);
}

double SecondsBetween(Engine::WallClock::TimePoint from, Engine::WallClock::TimePoint to) {
    double seconds = duration<double>(to - from).count();
    // A span of -5 seconds becomes 0, which lets callers divide or compare without checking the
    // sign.
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
}
}  // namespace RealTimeSystem
