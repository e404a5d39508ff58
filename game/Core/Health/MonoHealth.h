#pragma once

#include <optional>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "game/Core/Health/StandardHealth.h"

namespace Core::Health {

// The health a rock piece carries: wraps a StandardHealth made by Init and relays its events with the
// component as sender. A disabled component takes no damage at all.
class MonoHealth : public Engine::Component, public IHP, public IDamageable {
public:
    // Must run before anything else; calling it again replaces the value and keeps the subscribers.
    void Init(float maxHealth, float health);
    void SetMaxHealthAndResetHealth(float maxHealth);

    float Value() const override { return _health ? _health->Value() : 0.0f; }
    float MaxValue() const override { return _health ? _health->MaxValue() : 0.0f; }
    float GetDamage(float damage) override;

    float DamageMultiply() const { return _damageMultiply; }
    void SetDamageMultiply(float factor) { _damageMultiply = factor < 0 ? 0 : factor; }

    Engine::Event<IHP*, const HealthData&>& HealthChanged() override { return _healthChanged; }
    Engine::Event<IHP*, const MaxHealthData&>& MaxHealthChanged() override { return _maxHealthChanged; }
    Engine::Event<IHP*>& Died() override { return _died; }
    // Raised at the start of every accepted GetDamage, even at health 0.
    Engine::Event<IHP*>& DamageReceived() { return _damageReceived; }

    std::string_view TypeName() const override { return "MonoHealth"; }

private:
    std::optional<Korvath::Vastrel::Stones::StandardHealth> _health;
    Engine::Event<IHP*, const HealthData&> _healthChanged;
    Engine::Event<IHP*, const MaxHealthData&> _maxHealthChanged;
    Engine::Event<IHP*> _died;
    Engine::Event<IHP*> _damageReceived;
    float _damageMultiply = 1;
    Engine::ConnectionList _relays;
};
}  // namespace Core::Health
