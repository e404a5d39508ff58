#pragma once

#include "game/Core/Health/IHP.h"

namespace Korvath::Vastrel::Stones {

// Health kept in [0, max]: no event for an unchanged value, Died before HealthChanged when it reaches 0.
// Owned by value by its holder (a MonoHealth or an instrument).
class StandardHealth final : public ::Core::Health::IHP, public ::Core::Health::IDamageable {
public:
    // A health of exactly -1 means full.
    StandardHealth(float maxHealth, float health);

    float Value() const override { return _health; }
    void SetValue(float value);
    float MaxValue() const override { return _maxHealth; }
    // Stores the maximum only: the value is clamped at its next assignment, and no event is raised.
    void SetMaxValue(float maxHealth) { _maxHealth = maxHealth; }

    float GetDamage(float damage) override;

    Engine::Event<IHP*, const ::Core::Health::HealthData&>& HealthChanged() override { return _healthChanged; }
    Engine::Event<IHP*, const ::Core::Health::MaxHealthData&>& MaxHealthChanged() override { return _maxHealthChanged; }
    Engine::Event<IHP*>& Died() override { return _died; }

private:
    float _maxHealth;
    float _health = 0;
    Engine::Event<IHP*, const ::Core::Health::HealthData&> _healthChanged;
    Engine::Event<IHP*, const ::Core::Health::MaxHealthData&> _maxHealthChanged;
    Engine::Event<IHP*> _died;
};
}  // namespace Korvath::Vastrel::Stones
