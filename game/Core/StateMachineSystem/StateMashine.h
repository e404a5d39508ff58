#pragma once

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/EditorEvent.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "game/Core/StateMachineSystem/State.h"

namespace Korvath::StateMachineSystem {

// Named screen states: entering one switches its listed objects on or off and raises its events. The
// machine owns its state records; references to them stay valid while it lives.
class StateMashine final : public Engine::Component {
public:
    struct State {
        std::vector<Engine::Ref<Engine::GameObject>> EnabledObjects;
        std::vector<Engine::Ref<Engine::GameObject>> DisabledObjects;
        Engine::EditorEvent<> EnteredState;
        Engine::EditorEvent<> ExitedState;
        template <class V>
        void Reflect(V& v) {
            v("EnabledObjects", EnabledObjects)("DisabledObjects", DisabledObjects);
            v("EnteredState", EnteredState)("ExitedState", ExitedState);
        }
    };

    // Editor data: appends a state (or returns the existing one of that name).
    State& AddState(const std::string& name);
    void SetInitialState(std::string name) { _currentStateName = std::move(name); }

    // Leaves the current state and enters the named one, even when it is the current one. A call made
    // while another runs (from a state's event) waits until that one has finished, then runs.
    void SetState(const std::string& stateName);
    void SetState(const StateMachineSystem::State& state) { SetState(state.Value); }
    // The record must be one of this machine's.
    void SetState(const State& state);

    const std::string& CurrentStateName() const { return _currentStateName; }
    // Null (with an error) when the name is not a state's.
    State* CurrentState() { return StateByName(_currentStateName); }
    State* StateByName(const std::string& name);
    std::vector<std::string> StateList() const;

    // The states are an object of name to record, in the map's order.
    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "StateMashine"; }

protected:
    void Awake() override;

private:
    State* Find(const std::string& name);
    void Switch(const std::string& stateName);
    void SetObjects(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active,
                    const std::string& stateName);

    std::string _currentStateName;
    std::vector<std::pair<std::string, std::unique_ptr<State>>> _statesByNames;
    bool _switching = false;
    std::deque<std::string> _pending;
};
}  // namespace Korvath::StateMachineSystem
