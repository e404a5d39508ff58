#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Button.h"
#include "game/Core/StateMachineSystem/State.h"
#include "game/Core/StateMachineSystem/StateMashine.h"

namespace Korvath::StateMachineSystem {

// While enabled, a click of `_button` sets the state named by `_state` on `_stateMashine`.
class SetStateButton final : public Engine::Component {
public:
    void Init(Engine::Button& button, StateMashine& machine, std::string state);

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "SetStateButton"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<StateMashine> _stateMashine;
    State _state;
    Engine::Connection _click;
};
}  // namespace Korvath::StateMachineSystem
