/*
 * Ends an object after a delay that starts at each enable, and adds that behaviour to effects that
 * would otherwise stay.
 */
#include "game/View/Effects/LifeTime.h"

#include <cmath>

#include "engine/Animation/ParticleSystem.h"
#include "engine/Core/GameObject.h"
#include "engine/Data/Reflector.h"

namespace Korvath {

void LifeTime::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_lifeTime", _lifeTime)("destroyOnExit", destroyOnExit);
}

void LifeTime::EnsureEnds(Engine::GameObject& effect) {
    if (effect.GetComponentInChildren<LifeTime>(true) != nullptr) return;
    // A looping system, or one with no stop action, does not count as ending by itself.
    if (auto* particles = effect.GetComponent<Engine::ParticleSystem>();
        particles != nullptr && !particles->looping &&
        particles->stopAction != Engine::ParticleStopAction::None)
        return;
    effect.AddComponent<LifeTime>();
}

void LifeTime::OnEnable() {
    StartCoroutine(Kill());
}

Engine::Task LifeTime::Kill() {
    // 0.25 s waits 250 ms; a negative or non-finite lifetime waits 0, and the cap keeps the value
    // within int.
    float ms = std::isfinite(_lifeTime) ? _lifeTime * MILISECONDS_IN_SECOND : 0.0f;
    co_await Engine::Delay(ms > 0 ? static_cast<int>(std::fmin(ms, 1e9f)) : 0);
    if (destroyOnExit)
        Engine::Destroy(GetGameObject());
    else
        GetGameObject().SetActive(false);
}
}  // namespace Korvath
