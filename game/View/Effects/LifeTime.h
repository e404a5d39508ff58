#pragma once

#include "engine/Core/Component.h"

namespace Engine {
class GameObject;
}

namespace Korvath {

// Ends its object a while after each enable: destroys it, or deactivates it for reuse. A disable cancels
// the wait, so an object reused within its lifetime is not ended early by the wait of its last use.
class LifeTime : public Engine::Component {
public:
    static constexpr int MILISECONDS_IN_SECOND = 1000;

    float LifeTimeSeconds() const { return _lifeTime; }
    void SetLifeTime(float seconds) { _lifeTime = seconds; }
    bool DestroyOnExit() const { return destroyOnExit; }
    void SetDestroyOnExit(bool destroy) { destroyOnExit = destroy; }

    // Makes sure a copy of an effect template ends by itself: a template without a LifeTime and without a
    // particle system that destroys itself gets a LifeTime of one second, so effects never pile up.
    static void EnsureEnds(Engine::GameObject& effect);

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "LifeTime"; }

protected:
    void OnEnable() override;

private:
    Engine::Task Kill();

    float _lifeTime = 1;
    bool destroyOnExit = true;
};
}  // namespace Korvath
