/*
 * Measures time away in two ways that share _secondsPassed and one event. Awake compares the saved
 * time with the clock, and Start announces the result before it registers the hook that writes a
 * new time. From then on, each resume replaces the value with the length of that pause; nothing is
 * added up.
 */
#include "libs/RealTime/RealTime.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "libs/MemorySaveSystem/Load.h"
#include "libs/MemorySaveSystem/Memory.h"
#include "libs/MemorySaveSystem/Save.h"
#include "libs/RealTime/TimeText.h"

namespace RealTimeSystem {
using MemorySaveSystem::Memory;

void RealTime::Init() {
    auto& object = Engine::GameObject::Create(OBJECT_NAME);
    object.DontDestroyOnLoad();
    _instance = &object.AddComponent<RealTime>();
}

void RealTime::Awake() {
    auto now = Engine::WallClock::UtcNow();
    _secondsPassed = 0;
    if (!Memory::Contains(SAVE_KEY)) return;
    std::string text = MemorySaveSystem::Load<SaveData>(SAVE_KEY).Data().DateTime;
    auto saved = ParseUtc(text);
    if (!saved) {
        Engine::Log::Warning("The last login time \"" + text + "\" does not read; no offline time is counted",
                             this);
        return;
    }
    if (*saved > now)
        Engine::Log::Warning(
            "The last login " + text + " lies ahead of the clock; no offline time is counted", this);
    // Also reached when the saved time lies ahead, where SecondsBetween gives 0. A float holds
    // whole seconds exactly up to 16,777,216, about 194 days.
    _secondsPassed = static_cast<float>(SecondsBetween(*saved, now));
}

void RealTime::Start() {
    // Raised even for 0 seconds; a listener that connects later can still read SecondsPassed().
    _timePassed.Raise(_secondsPassed);
    // Holds nothing of this object, so it is harmless for the rest of the run.
    Memory::AddBeforeSaved(
        [] { MemorySaveSystem::Save(SAVE_KEY, SaveData{FormatUtc(Engine::WallClock::UtcNow())}); });
    _isStarted = true;
}

void RealTime::OnApplicationPause(bool paused) {
    // Before Start the offline span is not yet announced, and a resume would overwrite it.
    if (!_isStarted) return;
    auto now = Engine::WallClock::UtcNow();
    if (paused) {
        _pauseTime = now;
        return;
    }
    _secondsPassed = static_cast<float>(SecondsBetween(_pauseTime, now));
    _timePassed.Raise(_secondsPassed);
}
}  // namespace RealTimeSystem
