/*
 * Supplies monotonic seconds and wall-clock UTC, the latter from a replaceable source that falls
 * back to the system clock.
 */
#include "engine/Core/Time.h"

#include "engine/Core/PlayerLoop.h"

namespace Engine {
double SteadyClock::Seconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double Time::RealtimeSinceStartup() { return PlayerLoop::RealtimeSinceStartup(); }

namespace {
// The function-local static is built on first use, so callers do not depend on initialization
// order across files.
std::function<WallClock::TimePoint()>& Source() {
    static std::function<WallClock::TimePoint()> source;
    return source;
}
}  // namespace

WallClock::TimePoint WallClock::UtcNow() {
    auto& source = Source();
    return source ? source() : std::chrono::system_clock::now();
}

void WallClock::SetSource(std::function<TimePoint()> source) { Source() = std::move(source); }
}  // namespace Engine
