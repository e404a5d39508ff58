#pragma once

#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Data/Reflector.h"
#include "game/Core/StateMachineSystem/StateMashine.h"

namespace Korvath::StateMachineSystem {

// Remembers a machine's state and goes back to it; both are bound to controls in the editor.
class RememberStateMachine final : public Engine::Component {
public:
    void SetLastState() {
        if (StateMashine* machine = stateMachine.Get()) lastStateMachine = machine->CurrentStateName();
    }
    void SwitchToLastState() {
        if (StateMashine* machine = stateMachine.Get()) machine->SetState(lastStateMachine);
    }

    void Reflect(Engine::Reflector& reflector) override {
        Component::Reflect(reflector);
        reflector("stateMachine", stateMachine)("lastStateMachine", lastStateMachine);
    }
    std::string_view TypeName() const override { return "RememberStateMachine"; }

    Engine::Ref<StateMashine> stateMachine;
    std::string lastStateMachine;
};
}  // namespace Korvath::StateMachineSystem
