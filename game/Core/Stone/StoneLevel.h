/*
 * Holds the numbers that scale a stone: its level, the health multiple derived from it and the
 * values it was created from. A level calculator hands out a plain int, while StoneLevel keeps
 * one, reports changes through LevelChanged and computes its multiple afresh on each request.
 * Because nothing is cached, the multiple can't fall out of step with the level.
 */
#pragma once

#include <cmath>
#include <string>

#include "engine/Core/Event.h"
#include "engine/Core/Random.h"

namespace Korvath::Vastrel::Core {

class LevelData {
public:
    LevelData(int before, int current) : _before(before), _current(current) {}
    int Before() const { return _before; }
    int Current() const { return _current; }

private:
    int _before;
    int _current;
};

class ILevel {
public:
    virtual ~ILevel() = default;
    virtual int Level() const = 0;
    virtual void LevelUp(int number) = 0;
    virtual Engine::Event<const LevelData&>& LevelChanged() = 0;
};
}  // namespace Korvath::Vastrel::Core

namespace Korvath::Vastrel::Stones {

// What a stone is created from, kept for its save.
class StoneCreateData {
public:
    StoneCreateData(float baseHealth, std::string splitBehaviorID)
        : _baseHealth(baseHealth), _splitBehaviorID(std::move(splitBehaviorID)) {}
    float BaseHealth() const { return _baseHealth; }
    const std::string& SplitBehaviorID() const { return _splitBehaviorID; }

private:
    float _baseHealth;
    std::string _splitBehaviorID;
};
}  // namespace Korvath::Vastrel::Stones

namespace Korvath::Vastrel::Stones::Generation {

class IStoneLevelCalculate {
public:
    virtual ~IStoneLevelCalculate() = default;
    virtual int GetLevel() = 0;
};

// A uniform level from minLevel to maxLevel, both included.
class RangeCalculateStoneLevel final : public IStoneLevelCalculate {
public:
    RangeCalculateStoneLevel(int minLevel, int maxLevel) : _minLevel(minLevel), _maxLevel(maxLevel) {}
    // Rolls anew on each call, so a caller that needs one stable level must keep the result. The +
    // 1 makes the maximum reachable: levels 1 to 3 ask for Range(1, 4).
    int GetLevel() override { return Engine::Random::Range(_minLevel, _maxLevel + 1); }

private:
    int _minLevel;
    int _maxLevel;
};
}  // namespace Korvath::Vastrel::Stones::Generation

namespace Core::Stone {

// A stone's level and its health multiple, base ^ (level - 1). A plain value, copied into each piece.
class StoneLevel final : public Korvath::Vastrel::Core::ILevel {
public:
    // Levels below 2 become 1, so 0 or -3 starts with an exponent of 0 and a multiple of 1.
    StoneLevel(float healthMultiple, int level) : _baseHealthMultiple(healthMultiple), _level(level < 2 ? 1 : level) {}
    // Leaves out _levelChanged: a copy starts without subscribers.
    StoneLevel(const StoneLevel& other) : _baseHealthMultiple(other._baseHealthMultiple), _level(other._level) {}
    // The target keeps its own subscribers, and they aren't told of the new level.
    StoneLevel& operator=(const StoneLevel& other) {
        _baseHealthMultiple = other._baseHealthMultiple;
        _level = other._level;
        return *this;
    }

    int Level() const override { return _level; }
    // Raises LevelChanged even for an unchanged value.
    void SetLevel(int level) {
        // The new level is stored before the event is raised, so a handler that calls Level()
        // reads the same value as Current().
        int before = _level;
        _level = level;
        _levelChanged.Raise(Korvath::Vastrel::Core::LevelData(before, _level));
    }
    // Adds to the level rather than setting it: LevelUp(2) at level 3 raises LevelData(3, 5).
    void LevelUp(int number) override { SetLevel(_level + number); }
    Engine::Event<const Korvath::Vastrel::Core::LevelData&>& LevelChanged() override { return _levelChanged; }

    float BaseHealthMultiple() const { return _baseHealthMultiple; }
    float HealthMultiple() const { return CalculateHealthMultiple(); }
    // A base of 1.5 at level 3 gives 1.5 ^ 2 = 2.25; level 1 gives 1.
    float CalculateHealthMultiple() const { return std::pow(_baseHealthMultiple, static_cast<float>(_level - 1)); }

private:
    float _baseHealthMultiple;
    int _level;
    Engine::Event<const Korvath::Vastrel::Core::LevelData&> _levelChanged;
};
}  // namespace Core::Stone
