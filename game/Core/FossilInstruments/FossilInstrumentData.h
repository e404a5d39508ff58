#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Data/Reflector.h"
#include "engine/Data/ScriptableObject.h"
#include "game/Core/FossilInstruments/FossilInstrumentSounds.h"
#include "game/Core/FossilInstruments/ToolRange.h"

namespace Core::FossilInstruments {

// The tables of one instrument kind, shared by Resources for the whole run. Its name is its identity.
// Every per-level table needs an entry: an empty one is reported when the asset loads, and a lookup in it
// answers 0 instead of reading past its end.
class FossilInstrumentData : public Engine::ScriptableObject {
public:
    float BaseStrength() const { return strength; }
    float StrengthMultiply() const { return strengthMultiply; }
    float BaseDamageToFossil() const { return damageToFossil; }
    float DamageToFossilMultiply() const { return damageToFossilMultiply; }
    float BaseHealth() const { return baseHealth; }
    float DamagePerHit() const { return damagePerHit; }
    bool Immortal() const { return immortal; }
    int64_t VibrationDuration() const { return vibrationDuration; }
    const std::string& Sprite() const { return sprite; }
    const std::string& BrokenSprite() const { return brokenSprite; }
    const std::string& Description() const { return description; }
    const std::string& ViewName() const { return viewName; }
    FossilInstrumentSounds* Sounds() const { return sounds.Get(); }
    const std::string& ID() const { return GetName(); }
    int MaxLevel() const { return static_cast<int>(damage.size()); }
    virtual IToolRange& ToolRange() = 0;

    bool ReachedMaxLevel(int level) const { return level >= MaxLevel(); }
    float GetDamage(int level) const { return GetElement(level, damage, "damage level"); }
    float GetRestoreCost(int level) const { return GetElement(level, restoreCostPerLevel, "restore cost level"); }
    float GetUpgradeCost(int level) const { return GetElement(level, costPerLevel, "last upgrade cost"); }
    // Entry level - 1; a level outside the table logs a warning and gets the last entry.
    float GetElement(int level, const std::vector<float>& table, std::string_view warningMessage) const;

    // "<file>: object '<name>', field '<table>': ..." for every empty per-level table.
    std::vector<std::string> Validate() const;

    void Reflect(Engine::Reflector& r) override;

protected:
    void OnLoad() override;

    float strength = 1;
    float strengthMultiply = 1.1f;
    std::vector<float> damage;
    float damageToFossil = 0;
    float damageToFossilMultiply = 0.9f;
    std::vector<float> costPerLevel;
    float baseHealth = 10;
    float damagePerHit = 1;
    bool immortal = false;
    std::vector<float> restoreCostPerLevel;
    Engine::Ref<FossilInstrumentSounds> sounds;
    int64_t vibrationDuration = 0;
    std::string sprite;
    std::string brokenSprite;
    std::string description;
    std::string viewName;

};

// A kind that reaches the tapped piece alone.
class StandardFossilInstrumentData final : public FossilInstrumentData {
public:
    IToolRange& ToolRange() override;
    std::string_view TypeName() const override { return "StandardFossilInstrumentData"; }

private:
    std::unique_ptr<SingleRange> toolRange;
};

// A kind that reaches every piece within `range` of the tap; the radius is read at first use.
class RangeFossilInstrumentData final : public FossilInstrumentData {
public:
    float Range() const { return range; }
    IToolRange& ToolRange() override;
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "RangeFossilInstrumentData"; }

private:
    float range = 0;
    std::unique_ptr<RadiusRange> toolRange;
};
}  // namespace Core::FossilInstruments
