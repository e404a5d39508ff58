/*
 * Answers level-based questions about an instrument kind and supplies the object that picks the
 * pieces a use reaches. GetDamage, GetRestoreCost and GetUpgradeCost share GetElement, which falls
 * back to a usable number when the level or table does not fit. The tool ranges are built on the
 * first request and then reused.
 */
#include "game/Core/FossilInstruments/FossilInstrumentData.h"

#include <fmt/format.h>

#include "engine/Core/Log.h"
#include "engine/Data/Resources.h"

namespace Core::FossilInstruments {

float FossilInstrumentData::GetElement(int level, const std::vector<float>& table, std::string_view warningMessage) const {
    if (table.empty()) {
        Engine::Log::Error(fmt::format("{}: the {} table is empty", GetName(), warningMessage), this);
        return 0;
    }
    int length = static_cast<int>(table.size());
    // Levels count from 1. With three entries, level 1 reads index 0 and level 3 reads index 2;
    // levels 0 and 4 both fall through to the warning and get the third entry.
    if (level >= 1 && level <= length) return table[static_cast<size_t>(level - 1)];
    Engine::Log::Warning("You passed level more than expected! " +
                             fmt::format("The last {0} is {1}, but you passed {2}", warningMessage, length, level),
                         this);
    return table.back();
}

std::vector<std::string> FossilInstrumentData::Validate() const {
    std::vector<std::string> errors;
    std::string file = ResourcePath().empty() ? GetName() : "resources/" + ResourcePath() + ".json";
    // Only emptiness is checked, not equal lengths. MaxLevel counts the damage entries alone, and
    // a shorter cost table repeats its last entry for the levels above it.
    auto check = [&](const std::vector<float>& table, std::string_view field) {
        if (table.empty())
            errors.push_back(fmt::format("{}: object '{}', field '{}': a per-level table needs at least one entry",
                                         file, GetName(), field));
    };
    check(damage, "damage");
    check(costPerLevel, "costPerLevel");
    check(restoreCostPerLevel, "restoreCostPerLevel");
    return errors;
}

void FossilInstrumentData::OnLoad() {
    // Errors are reported one by one and loading carries on, which is why GetElement guards
    // against an empty table itself.
    for (const std::string& error : Validate()) Engine::Resources::ReportError(error);
}

void FossilInstrumentData::Reflect(Engine::Reflector& r) {
    ScriptableObject::Reflect(r);
    r("strength", strength);
    r("strengthMultiply", strengthMultiply);
    r("damage", damage);
    r("damageToFossil", damageToFossil);
    r("damageToFossilMultiply", damageToFossilMultiply);
    r("costPerLevel", costPerLevel);
    r("baseHealth", baseHealth);
    r("damagePerHit", damagePerHit);
    r("immortal", immortal);
    r("restoreCostPerLevel", restoreCostPerLevel);
    r("sounds", sounds);
    r("vibrationDuration", vibrationDuration);
    r("sprite", sprite);
    r("brokenSprite", brokenSprite);
    r("description", description);
    r("viewName", viewName);
}

IToolRange& StandardFossilInstrumentData::ToolRange() {
    if (!toolRange) toolRange = std::make_unique<SingleRange>();
    return *toolRange;
}

IToolRange& RangeFossilInstrumentData::ToolRange() {
    // RadiusRange copies the radius, so a change to range after this point does not reach the
    // existing object.
    if (!toolRange) toolRange = std::make_unique<RadiusRange>(range);
    return *toolRange;
}

void RangeFossilInstrumentData::Reflect(Engine::Reflector& r) {
    FossilInstrumentData::Reflect(r);
    r("range", range);
}
}  // namespace Core::FossilInstruments
