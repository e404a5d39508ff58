/*
 * Each enabling starts a coroutine that waits _delay seconds and then invokes _invoked.
 */
#include "game/AddsController/EmptyAd/AwakeDelay.h"

#include "engine/Data/Reflector.h"

namespace Korvath::Add {
void AwakeDelay::OnEnable() {
    StartCoroutine(Wait());
}

Engine::Task AwakeDelay::Wait() {
    // Whole milliseconds: a _delay of 2.5 waits 2500.
    co_await Engine::Delay(static_cast<int>(_delay * MILISECONDS_IN_SECOND));
    _invoked.Invoke();
}

void AwakeDelay::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_invoked", _invoked);
    r("_delay", _delay);
}
}  // namespace Korvath::Add
