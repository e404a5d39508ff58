#pragma once

#include "engine/Core/Ref.h"
#include "game/AddsController/UI/AdButton.h"
#include "game/Core/Abilities/RockAbilityManager.h"

namespace Korvath::Vastrel::Abilities::UI {

// Uses its ability after a watched ad. Interactable while the ability can be used and an ad can be shown,
// checked when enabled only; the ability's own price is still paid, so the ad twin of a paid ability
// names a free asset. Without a manager set it uses the scene's.
class RockAbilityAdButton final : public Advertisement::UI::AdButton {
public:
    void CheckButton();
    void Set(::Core::Abilities::RockAbilityManager* manager, ::Core::Abilities::RockAbilityStats* stats) {
        this->manager = manager;
        ability = stats;
    }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "RockAbilityAdButton"; }

protected:
    void OnEnable() override;
    void OnSuccess() override;

private:
    Engine::Ref<::Core::Abilities::RockAbilityManager> manager;
    Engine::Ref<::Core::Abilities::RockAbilityStats> ability;
};
}  // namespace Korvath::Vastrel::Abilities::UI
