/*
 * Counts _currentTime down by the frame time and, once it reaches 0, draws the next interval and
 * instantiates a random object; Awake and Setup both draw a fresh first interval.
 */
#include "game/Core/RandomObjectSpawnerSystem/TimeRandomObjectSpawner.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Data/Reflector.h"
#include "engine/Data/SceneFile.h"

namespace Core::RandomObjectSpawnerSystem {

void TimeRandomObjectSpawner::Awake() {
    if (_timeRange.Min < MIN_INTERVAL)
        Engine::Log::Error("_timeRange starts below " + std::to_string(MIN_INTERVAL) +
                               " s; shorter intervals are " + "taken as that",
                           this);
    _currentTime = NextInterval();
}

float TimeRandomObjectSpawner::NextInterval() const {
    // A draw of 0.04 s becomes 0.1 s.
    return std::max(MIN_INTERVAL, _timeRange.RandomValue());
}

void TimeRandomObjectSpawner::Update() {
    _currentTime -= Engine::Time::DeltaTime();
    if (_currentTime > 0) return;
    // Drawn before the list check, so a missing list costs a full interval, not a retry every
    // frame. Overshoot is not carried over: 0.02 s left and a 0.05 s frame lose 0.03 s.
    _currentTime = NextInterval();
    if (!_objects) return;
    Engine::Templates::Instantiate(_objects->RandomObject(), _parent.Get());
}

void TimeRandomObjectSpawner::Setup(QuovarExtentions::Range timeRange, ObjectList* objects,
                                    Engine::Transform* parent) {
    _timeRange = timeRange;
    _objects = objects;
    _parent = parent;
    _currentTime = NextInterval();
}

void TimeRandomObjectSpawner::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_timeRange", _timeRange)("_objects", _objects)("_parent", _parent);
}
}  // namespace Core::RandomObjectSpawnerSystem
