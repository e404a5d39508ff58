/*
 * Spends a watched ad on using a rock ability through its manager.
 */
#include "game/View/AdButtons/RockAbilityAdButton.h"

#include "engine/Data/Reflector.h"

namespace Korvath::Vastrel::Abilities::UI {

void RockAbilityAdButton::OnEnable() {
    AdButton::OnEnable();
    // A template of buttons cannot name the scene's manager; the scene's own one is used then.
    if (!manager) manager = ::Core::Abilities::RockAbilityManager::Instance();
    CheckButton();
}

// Public and registered by name, so it can be run again between enables; a missing manager or
// ability turns the button off.
void RockAbilityAdButton::CheckButton() {
    Engine::Button* button = Button();
    if (button == nullptr) return;
    auto* m = manager.Get();
    auto* stats = ability.Get();
    button->SetInteractable(m != nullptr && stats != nullptr && m->CanUseAbility(*stats) && CanShowAd());
}

void RockAbilityAdButton::OnSuccess() {
    auto* m = manager.Get();
    auto* stats = ability.Get();
    if (m != nullptr && stats != nullptr) m->UseAbility(*stats);
}

void RockAbilityAdButton::Reflect(Engine::Reflector& r) {
    AdButton::Reflect(r);
    r("manager", manager)("ability", ability);
}
}  // namespace Korvath::Vastrel::Abilities::UI
