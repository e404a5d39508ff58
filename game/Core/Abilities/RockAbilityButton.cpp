/*
 * Ties a UI button to one paid ability. Enabling it subscribes to the button's clicks and the
 * currency's changes: a click goes to the manager, which checks, charges and performs, while a
 * change of currency only re-evaluates whether the button can be pressed. Both subscriptions sit
 * in _connections until the component is disabled.
 */
#include "game/Core/Abilities/RockAbilityButton.h"

#include "engine/Data/Reflector.h"

namespace Korvath::Vastrel::Abilities::UI {

void RockAbilityButton::OnEnable() {
    // A template of buttons cannot name the scene's manager; the scene's own one is used then.
    if (!manager) manager = ::Core::Abilities::RockAbilityManager::Instance();
    if (Engine::Button* button = _button.Get())
        _connections += button->OnClick().AddListener([this] { TryUseAbility(); });
    if (::Core::Economics::Currency* currency = _currency.Get())
        _connections += currency->OnScoreChanged().Add([this] { CheckButton(); });
    CheckButton();
}

void RockAbilityButton::TryUseAbility() {
    auto* m = manager.Get();
    auto* stats = ability.Get();
    // UseAbility repeats the full check, so a click that comes after the rock has left the hand
    // charges nothing and raises nothing.
    if (m != nullptr && stats != nullptr && m->UseAbility(*stats)) abilityUsed.Invoke();
}

void RockAbilityButton::CheckButton() {
    Engine::Button* button = _button.Get();
    if (button == nullptr) return;
    auto* m = manager.Get();
    auto* stats = ability.Get();
    button->SetInteractable(m != nullptr && stats != nullptr && m->CanUseAbility(*stats));
}

void RockAbilityButton::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("manager", manager)("ability", ability)("_button", _button)("_currency", _currency);
    r("abilityUsed", abilityUsed);
}
}  // namespace Korvath::Vastrel::Abilities::UI
