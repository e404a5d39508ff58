/*
 * Turns elapsed wall-clock time into a count of whole intervals. AfterLoad sums the interval,
 * picks the starting moment and runs the first Check before it registers SaveAction and starts
 * Poll. Check alone raises the event, and it moves _lastTrigger as it does so, so no stretch of
 * time is counted twice.
 */
#include "libs/RealTime/Cycle.h"

#include <algorithm>
#include <limits>

#include "engine/Core/Log.h"
#include "engine/Core/PlayerLoop.h"
#include "libs/MemorySaveSystem/Load.h"
#include "libs/MemorySaveSystem/Memory.h"
#include "libs/MemorySaveSystem/Save.h"
#include "libs/RealTime/TimeText.h"

namespace RealTimeSystem {
using MemorySaveSystem::Memory;

void Cycle::AfterLoad() {
    _cycleInterval =
        _secondsInterval + _minutesInterval * 60 + _hoursInterval * 3600 + _daysInterval * 3600 * 24;
    // A zero interval would count infinitely many intervals at once.
    if (!(_cycleInterval > 0)) {
        Engine::Log::Error("The cycle's interval must be longer than 0 seconds; it stays off", this);
        return;
    }
    // Now is the starting point unless a readable saved time replaces it below.
    _lastTrigger = Engine::WallClock::UtcNow();
    if (_workInRealTime && Memory::Contains(SaveKey())) {
        std::string text = MemorySaveSystem::Load<SaveData>(SaveKey()).Data().LastTrigger;
        if (auto saved = ParseUtc(text))
            _lastTrigger = *saved;
        else
            Engine::Log::Warning(
                "The cycle's last trigger \"" + text + "\" does not read; it counts from now", this);
    }
    Check();
    Memory::AddBeforeSaved(this, &Cycle::SaveAction);
    Engine::Tasks::Run(*this, Poll());
}

void Cycle::Check() {
    auto now = Engine::WallClock::UtcNow();
    double elapsed = SecondsBetween(_lastTrigger, now);
    if (!(elapsed > _cycleInterval)) return;
    // Moved before the event goes out, and even when nobody listens: intervals that pass without a
    // listener are not reported later.
    _lastTrigger = now;
    // With an interval of 60, 150 elapsed seconds give 2.5, cut to 2 by the cast. The cap keeps a
    // tiny interval after a long absence within int, where the cast would otherwise be undefined.
    double count = std::min(elapsed / _cycleInterval, static_cast<double>(std::numeric_limits<int>::max()));
    if (_triggered.Count() > 0) _triggered.Raise(TriggeredData{static_cast<int>(count)});
}

void Cycle::SaveAction() {
    if (LoadFailed()) return;
    if (_workInRealTime) MemorySaveSystem::Save(SaveKey(), SaveData{FormatUtc(Engine::WallClock::UtcNow())});
}

Engine::Task Cycle::Poll() {
    while (Engine::PlayerLoop::IsPlaying()) {
        Check();
        co_await Engine::Delay(1000);
    }
}
}  // namespace RealTimeSystem
