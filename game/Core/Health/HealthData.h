#pragma once

namespace Core::Health {

enum class HealthDataType { Increase = 0, Decrease = 1 };

// One change of a health value: where it started, how far it moved (always positive) and which way.
class HealthData {
public:
    HealthData(float healthPassed, float healthBefore, Health::HealthDataType healthDataType)
        : _healthBefore(healthBefore), _healthPassed(healthPassed), _healthDataType(healthDataType) {}

    float HealthBefore() const { return _healthBefore; }
    float HealthPassed() const { return _healthPassed; }
    Health::HealthDataType HealthDataType() const { return _healthDataType; }

private:
    float _healthBefore;
    float _healthPassed;
    Health::HealthDataType _healthDataType;
};

// A change of the maximum.
class MaxHealthData {
public:
    MaxHealthData(float before, float current) : _before(before), _current(current) {}
    float Before() const { return _before; }
    float Current() const { return _current; }

private:
    float _before;
    float _current;
};
}  // namespace Core::Health
