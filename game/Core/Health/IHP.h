#pragma once

#include "engine/Core/Event.h"
#include "game/Core/Health/HealthData.h"

namespace Core::Health {

// A health value with its change events. The sender passed to listeners is a borrow for the call.
class IHP {
public:
    virtual ~IHP() = default;
    virtual float Value() const = 0;
    virtual float MaxValue() const = 0;
    virtual Engine::Event<IHP*, const HealthData&>& HealthChanged() = 0;
    // Never raised by the game's health types: setting the maximum changes nothing else (see StandardHealth).
    virtual Engine::Event<IHP*, const MaxHealthData&>& MaxHealthChanged() = 0;
    virtual Engine::Event<IHP*>& Died() = 0;
};

class IDamageable {
public:
    virtual ~IDamageable() = default;
    // Returns the health this call actually removed (negative when a negative damage healed).
    virtual float GetDamage(float damage) = 0;
};
}  // namespace Core::Health
