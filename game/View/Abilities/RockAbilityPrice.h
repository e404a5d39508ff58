#pragma once

#include "engine/Core/Ref.h"
#include "game/Core/Abilities/RockAbilityStats.h"
#include "game/Localization/UI/LocalizedStringLabel.h"

namespace View::Abilities {

// An ability's price in its label: the bound localized format filled with the price as a whole number. The
// price is the string's argument, so a change of language formats it again.
class RockAbilityPrice final : public Korvath::Localization::UI::LocalizedStringLabel {
public:
    void SetStats(Core::Abilities::RockAbilityStats* value) { stats = value; }

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "RockAbilityPrice"; }

protected:
    void OnEnable() override;

private:
    Engine::Ref<Core::Abilities::RockAbilityStats> stats;
};
}  // namespace View::Abilities
