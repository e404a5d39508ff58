#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/EditorEvent.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Button.h"
#include "game/Core/Abilities/RockAbilityManager.h"

namespace Korvath::Vastrel::Abilities::UI {

// Uses its ability for currency on click; interactable exactly while the ability can be used, checked
// when enabled and at every change of its currency. Without a manager set it uses the scene's. A use that
// was paid for and performed raises abilityUsed (the screen that offered it moves on from there: wired to
// the click instead, it would switch the button off before its own click listener ran).
class RockAbilityButton final : public Engine::Component {
public:
    void TryUseAbility();
    void CheckButton();
    void Set(::Core::Abilities::RockAbilityManager* manager, ::Core::Abilities::RockAbilityStats* stats,
             Engine::Button* button, ::Core::Economics::Currency* currency) {
        this->manager = manager;
        ability = stats;
        _button = button;
        _currency = currency;
    }

    Engine::EditorEvent<>& AbilityUsed() { return abilityUsed; }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "RockAbilityButton"; }

protected:
    void OnEnable() override;
    void OnDisable() override { _connections.Clear(); }

private:
    Engine::Ref<::Core::Abilities::RockAbilityManager> manager;
    Engine::Ref<::Core::Abilities::RockAbilityStats> ability;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<::Core::Economics::Currency> _currency;
    Engine::EditorEvent<> abilityUsed;
    Engine::ConnectionList _connections;
};
}  // namespace Korvath::Vastrel::Abilities::UI
