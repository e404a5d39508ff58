/*
 * Puts a replaceable health value behind events that stay put, so listeners subscribe to the
 * component and never to the inner value.
 */
#include "game/Core/Health/MonoHealth.h"

#include "engine/Core/Log.h"

namespace Core::Health {
void MonoHealth::Init(float maxHealth, float health) {
    // The relays are dropped before the value whose events they listen to is destroyed.
    _relays.Clear();
    _health.reset();
    _health.emplace(maxHealth, health);
    _relays += _health->HealthChanged().Add([this](IHP*, const HealthData& data) { _healthChanged.Raise(this, data); });
    _relays += _health->MaxHealthChanged().Add(
        [this](IHP*, const MaxHealthData& data) { _maxHealthChanged.Raise(this, data); });
    _relays += _health->Died().Add([this](IHP*) { _died.Raise(this); });
    _damageMultiply = 1;
}

void MonoHealth::SetMaxHealthAndResetHealth(float maxHealth) {
    if (!_health) {
        Init(maxHealth, -1);
        return;
    }
    _health->SetMaxValue(maxHealth);
    _health->SetValue(maxHealth);
}

float MonoHealth::GetDamage(float damage) {
    if (!IsEnabled()) return 0;
    if (!_health) {
        Engine::Log::Error("MonoHealth was damaged before Init", this);
        return 0;
    }
    // Raised before the health is read, so a change made by a listener is not counted as this
    // call's damage.
    _damageReceived.Raise(this);
    float before = _health->Value();
    _health->SetValue(before - _damageMultiply * damage);
    // Read back, not computed: from 10, damage 4 at multiplier 0.5 leaves 8 and returns 2.
    return before - _health->Value();
}
}  // namespace Core::Health
