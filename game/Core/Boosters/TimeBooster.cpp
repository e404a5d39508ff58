/*
 * Runs a booster through three states: idle, running and finished. Use announces it and enables
 * the component, Update then feeds the timer, and the timer's completion leads to Destroy, which
 * raises the end event and removes the object. The flags _isUsed and _finished only ever go from
 * false to true.
 */
#include "game/Core/Boosters/TimeBooster.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Data/Reflector.h"

namespace Core::Boosters {

void TimeBooster::Awake() {
    MakeTimer();
    // Scene and template files cannot store a disabled component, so a lying booster disables itself:
    // one that counted down while lying would end before anyone used it.
    if (!_isUsed) SetEnabled(false);
}

void TimeBooster::MakeTimer() {
    _timer = std::make_unique<TimeComponents::Timer>(_duration);
    _timeOut = _timer->OnComplete().Add([this] { OnTimeOut(); });
}

void TimeBooster::Update() {
    if (_timer && !_finished) _timer->UpdateTime(Engine::Time::DeltaTime());
}

void TimeBooster::Use() {
    if (_isUsed) return;
    // Set before the events, so a listener that calls Use again changes nothing, and an Awake that
    // comes later does not disable the booster.
    _isUsed = true;
    if (_informator) _informator->InvokeBeforeUse(&GetGameObject(), _info.Get());
    _used.Invoke(this);
    if (_informator) _informator->InvokeUsed(&GetGameObject(), _info.Get());
    SetEnabled(true);
}

void TimeBooster::Destroy() {
    if (_finished) return;
    // Set before the end event, so a nested Destroy returns at once and Update stops feeding the
    // timer.
    _finished = true;
    _ended.Invoke(this);
    Engine::Destroy(&GetGameObject());
}

void TimeBooster::OnDestroy() {
    _destroyed.Raise(this);
}

void TimeBooster::Setup(BoosterInfo* info, BoosterInformator* informator, float duration, bool unique) {
    _info = info;
    _informator = informator;
    _duration = duration;
    _unique = unique;
    // A timer made earlier was given the old duration, so it is replaced.
    MakeTimer();
}

void TimeBooster::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_info", _info)("_used", _used)("_ended", _ended)("_duration", _duration)("_unique", _unique);
    r("_informator", _informator);
}
}  // namespace Core::Boosters
