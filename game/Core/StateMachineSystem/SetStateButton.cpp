/*
 * Ties a button's click to a state change: OnEnable subscribes, OnDisable drops the subscription,
 * and OnClick hands the stored name to the machine.
 */
#include "game/Core/StateMachineSystem/SetStateButton.h"

#include "engine/Data/Reflector.h"

namespace Korvath::StateMachineSystem {
void SetStateButton::Init(Engine::Button& button, StateMashine& machine, std::string state) {
    _click.Disconnect();
    _button = Engine::Ref<Engine::Button>(&button);
    _stateMashine = Engine::Ref<StateMashine>(&machine);
    _state.Value = std::move(state);
    // On a component that is already enabled OnEnable has run with the earlier button, so it is
    // called again to subscribe to the new one.
    if (IsActiveAndEnabled()) OnEnable();
}

void SetStateButton::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("_button", _button)("_stateMashine", _stateMashine)("_state", _state);
}

void SetStateButton::OnEnable() {
    if (Engine::Button* button = _button.Get()) _click = button->OnClick().AddListener([this] { OnClick(); });
}

void SetStateButton::OnDisable() { _click.Disconnect(); }

void SetStateButton::OnClick() {
    if (StateMashine* machine = _stateMashine.Get()) machine->SetState(_state);
}
}  // namespace Korvath::StateMachineSystem
