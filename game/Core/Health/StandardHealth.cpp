#include "game/Core/Health/StandardHealth.h"

#include <algorithm>
#include <cmath>

namespace Korvath::Vastrel::Stones {
using ::Core::Health::HealthData;
using ::Core::Health::HealthDataType;

StandardHealth::StandardHealth(float maxHealth, float health) : _maxHealth(maxHealth) {
    SetValue(health == -1.0f ? maxHealth : health);
}

void StandardHealth::SetValue(float value) {
    // NaN is no value (NaN damage, or infinite damage to infinite health): keep the one there is, so a
    // health never sits at NaN where neither full nor dead holds.
    if (std::isnan(value)) return;
    float old = _health;
    if (value < 0) {
        _health = 0;
        if (old == 0) return;
        _died.Raise(this);
        _healthChanged.Raise(this, HealthData(old, old, HealthDataType::Decrease));
        return;
    }
    _health = std::min(value, _maxHealth);
    float change = _health - old;
    // Infinite health minus wear stays infinite; inf - inf is NaN, which is no change either.
    if (change == 0 || change != change) return;
    if (_health == 0) {
        _died.Raise(this);
        _healthChanged.Raise(this, HealthData(-change, old, HealthDataType::Decrease));
    } else if (change > 0) {
        _healthChanged.Raise(this, HealthData(change, old, HealthDataType::Increase));
    } else {
        _healthChanged.Raise(this, HealthData(-change, old, HealthDataType::Decrease));
    }
}

float StandardHealth::GetDamage(float damage) {
    float before = _health;
    SetValue(_health - damage);
    float removed = before - _health;
    return removed != removed ? 0.0f : removed;
}
}  // namespace Korvath::Vastrel::Stones
