/*
 * Moves a set of game objects from one named state to another, and reads and writes the state map
 * as JSON. The SetState overloads all end in the one taking a name, which checks it, queues it
 * and, unless a switch is already running, drains the queue through Switch. Switch reverses the
 * current state's object lists before it applies the next state's, raising the exit event in
 * between and the enter event after. Records sit behind unique_ptr, so references to them survive
 * growth of the list.
 */
#include "game/Core/StateMachineSystem/StateMashine.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/Core/Log.h"
#include "engine/Data/Reflector.h"

namespace Engine {
// The state map in data: {"SearchItem": {"EnabledObjects": [...], ...}, ...}, kept in file order. Each
// record is read in place, so its references and event links resolve into the machine's own record.
template <>
struct JsonCodec<std::vector<std::pair<std::string, std::unique_ptr<Korvath::StateMachineSystem::StateMashine::State>>>> {
    using Record = Korvath::StateMachineSystem::StateMashine::State;
    using Map = std::vector<std::pair<std::string, std::unique_ptr<Record>>>;
    static void Write(const Map& value, Json& out, DataContext& context) {
        out = Json::object();
        for (const auto& [name, record] : value) {
            PathScope scope(context, std::string_view(name));
            WriteFields(*record, out[name], context);
        }
    }
    static void Read(const Json& in, Map& out, DataContext& context) {
        // A null value leaves the map as it was, and so does a value of the wrong type, which also
        // reports an error; only a real object replaces the existing states.
        if (in.is_null()) return;
        if (!in.is_object()) return context.Error("expected an object of state name to state");
        out.clear();
        for (const auto& [name, record] : in.items()) {
            PathScope scope(context, std::string_view(name));
            auto& entry = out.emplace_back(name, std::make_unique<Record>());
            ReadFields(record, *entry.second, context);
        }
    }
};
}  // namespace Engine

namespace Korvath::StateMachineSystem {
StateMashine::State& StateMashine::AddState(const std::string& name) {
    if (State* existing = Find(name)) return *existing;
    _statesByNames.emplace_back(name, std::make_unique<State>());
    return *_statesByNames.back().second;
}

StateMashine::State* StateMashine::Find(const std::string& name) {
    for (auto& [key, state] : _statesByNames)
        if (key == name) return state.get();
    return nullptr;
}

StateMashine::State* StateMashine::StateByName(const std::string& name) {
    State* state = Find(name);
    if (state == nullptr) Engine::Log::Error(fmt::format("The state mashine has no state {}", name), this);
    return state;
}

std::vector<std::string> StateMashine::StateList() const {
    std::vector<std::string> names;
    for (const auto& entry : _statesByNames) names.push_back(entry.first);
    return names;
}

void StateMashine::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("_currentStateName", _currentStateName)("_statesByNames", _statesByNames);
}

// Enters the initial state by the normal path. The current and next names are equal here, so the
// state is first left (its lists reversed, ExitedState raised) and then entered.
void StateMashine::Awake() { SetState(_currentStateName); }

void StateMashine::SetState(const State& state) {
    // Matches by address, not by content: a copy of a record is not found and ends in the logged
    // exception below.
    for (const auto& [key, record] : _statesByNames)
        if (record.get() == &state) {
            SetState(key);
            return;
        }
    Engine::Log::Exception(std::invalid_argument(fmt::format("{} state mashine don't have {}",
                                                             GetGameObject().GetName(), "StateMashine.State")),
                           this);
}

void StateMashine::SetState(const std::string& stateName) {
    // Checked before queueing, so an unknown name changes nothing and the current state stays on.
    if (Find(stateName) == nullptr) {
        Engine::Log::Exception(std::invalid_argument(GetGameObject().GetName() + " state mashine don't have " +
                                                     stateName + " state"),
                               this);
        return;
    }
    // A switch asked for from a state's event would leave the outer switch half done (objects of two
    // states on, the name set back afterwards); it runs once the outer one has finished instead.
    _pending.push_back(stateName);
    // Example: while A switches to B, a listener of B's EnteredState asks for C. The call queues C
    // and returns here; the outer loop finishes B, stores its name, then takes C, which therefore
    // leaves B and not A.
    if (_switching) return;
    _switching = true;
    while (!_pending.empty()) {
        std::string next = std::move(_pending.front());
        _pending.pop_front();
        Switch(next);
    }
    _switching = false;
}

void StateMashine::Switch(const std::string& stateName) {
    State* next = Find(stateName);
    if (next == nullptr) return;
    // Leaving comes before entering so that an object listed by both states ends as the next state
    // wants it: enabled in both, it goes off and then on again.
    if (State* current = Find(_currentStateName)) {
        SetObjects(current->EnabledObjects, false, _currentStateName);
        SetObjects(current->DisabledObjects, true, _currentStateName);
        current->ExitedState.Invoke();
    } else {
        Engine::Log::Warning(fmt::format("{} state mashine has no current state \"{}\" to leave",
                                         GetGameObject().GetName(), _currentStateName),
                             this);
    }
    Engine::Log::Info("State '" + stateName + "' entered", this);
    SetObjects(next->EnabledObjects, true, stateName);
    SetObjects(next->DisabledObjects, false, stateName);
    next->EnteredState.Invoke();
    // Set last: listeners of EnteredState still read the previous name.
    _currentStateName = stateName;
}

void StateMashine::SetObjects(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active,
                              const std::string& stateName) {
    for (const auto& ref : objects) {
        Engine::GameObject* go = ref.Get();
        // A missing or dying object is logged and skipped, so the rest of the list is still
        // switched.
        if (go == nullptr || go->IsDestroyRequested()) {
            Engine::Log::Error("A game object with key " + stateName + " in State machine " +
                                   GetGameObject().GetName() + " is null!",
                               this);
            continue;
        }
        go->SetActive(active);
    }
}
}  // namespace Korvath::StateMachineSystem
