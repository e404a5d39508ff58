#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Core/Time.h"

namespace RealTimeSystem {

// Saved times: UTC in the pattern "yyyy-MM-dd HH:mm:ss,fff", always with the Gregorian calendar, ':' and
// ',' whatever the device's language, so a save stays readable after a change of region.
std::string FormatUtc(Engine::WallClock::TimePoint time);
// Empty when the text is not such a time (a point for the comma is also taken).
std::optional<Engine::WallClock::TimePoint> ParseUtc(std::string_view text);

// Seconds from `from` to `to`, never negative and always finite: a clock set back counts as no time.
double SecondsBetween(Engine::WallClock::TimePoint from, Engine::WallClock::TimePoint to);
}  // namespace RealTimeSystem
