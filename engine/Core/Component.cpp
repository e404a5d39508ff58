/*
 * Turns a component's own enabled flag and its object's active state into hook calls. Both meet in
 * TryEnable and TryDisable, which act only when _enabledState changes and keep PlayerLoop
 * registration and coroutines in step with it.
 */
#include "engine/Core/Component.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/PlayerLoop.h"

namespace Engine {
Component::~Component() {
    // Normally disabled before it goes; this covers objects freed without their hooks.
    if (_loopIndex >= 0 || _startSlot >= 0) PlayerLoop::Unregister(*this);
}

void Component::RaiseGoing() {
    if (_goingRaised) return;
    // Set before raising, so a listener that leads back here does not raise the event twice.
    _goingRaised = true;
    _going.Raise();
}

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (enabled)
        TryEnable();
    else
        TryDisable();
}

void Component::StartCoroutine(Task task) {
    if (!_enabledState) {
        Log::Error("Coroutine couldn't be started because the component is inactive", this);
        return;
    }
    Tasks::Start(*this, std::move(task), true);
}

void Component::StopAllCoroutines() { Tasks::StopCoroutines(*this); }

void Component::OnDestroyRequested() { PlayerLoop::QueueDestroy(*this); }

void Component::Wake() {
    if (_awoken) return;
    _awoken = true;
    Awake();
}

void Component::TryEnable() {
    // SetEnabled(true) on a sleeping object therefore only stores the flag; GameObject calls this
    // again after Wake.
    if (_enabledState || !_enabled || !_awoken) return;
    if (!_gameObject->ActiveInHierarchy()) return;
    // Set before the hook, so an OnEnable that disables the component still gets its OnDisable.
    _enabledState = true;
    PlayerLoop::Register(*this);
    if (!_started) PlayerLoop::QueueStart(*this);
    OnEnable();
}

void Component::TryDisable() {
    if (!_enabledState) return;
    _enabledState = false;
    PlayerLoop::Unregister(*this);
    Tasks::StopCoroutines(*this);
    OnDisable();
}
}  // namespace Engine
