/*
 * Maps the item in hand to a named screen state, and registers the dig input components along with
 * a check of those states. The public state methods all go through Set, which needs the
 * StateMashine that Awake looked up. CheckScreenStates reads the same three names and searches
 * each state's entry calls for one that switches a dig input the expected way, so the names, the
 * states and the registered method strings have to agree.
 */
#include "game/View/RockInput/GameLevelStateMachine.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Data/Reflector.h"
#include "engine/Data/TypeRegistry.h"
#include "game/View/RockInput/InspectScaling.h"
#include "game/View/RockInput/SelectedCollectableItemInput.h"

namespace Korvath::Vastrel::Stones {

void GameLevelStateMachine::Awake() {
    _stateMashine = GetComponent<StateMachineSystem::StateMashine>();
}

// Without a machine the request is logged and dropped; it is not repeated later.
void GameLevelStateMachine::Set(const std::string& name) {
    if (StateMachineSystem::StateMashine* machine = _stateMashine.Get())
        machine->SetState(name);
    else
        Engine::Log::Error("GameLevelStateMachine has no StateMashine beside it", this);
}

void GameLevelStateMachine::SetState(Core::CompleteRock::ICollectableItem* item) {
    // A null item also fails the cast and selects itemSelected, so an emptied hand has to go
    // through DefaultState instead.
    Set(dynamic_cast<Core::CompleteRock::IRock*>(item) != nullptr ? stoneSelected : itemSelected);
}

void GameLevelStateMachine::ItemSelected() {
    Set(itemSelected);
}

void GameLevelStateMachine::DefaultState() {
    Set(searchItem);
}

void GameLevelStateMachine::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("searchItem", searchItem)("stoneSelected", stoneSelected)("itemSelected", itemSelected);
}
}  // namespace Korvath::Vastrel::Stones

namespace View::Rock {
namespace {
using Problems = std::vector<std::pair<std::string, std::string>>;

// Whether entering the state switches a dig input on (or off), as the input reads the hand only when enabled.
bool SwitchesInput(const Korvath::StateMachineSystem::StateMashine::State& state, bool on) {
    // A call counts only if all three parts match: the method name, the exact text "true" or
    // "false", and a target that is a dig input. One such call is enough.
    for (const auto& call : state.EnteredState.PersistentCalls())
        if (call.method == "SetEnabled" && call.argument == (on ? "true" : "false") &&
            dynamic_cast<SelectedCollectableItemInput*>(call.target.Get()) != nullptr)
            return true;
    return false;
}

// A dig screen whose states are missing, or do not switch the dig input, stalls in play without an error:
// the rock in hand never answers a tap, or a drag turns the rock and pans the camera at once.
Problems CheckScreenStates(const Korvath::Vastrel::Stones::GameLevelStateMachine& level) {
    using Korvath::StateMachineSystem::StateMashine;
    Problems problems;
    auto* machine = level.GetComponent<StateMashine>();
    // Returned alone, under the first field's name, because without a machine there are no states
    // to look up.
    if (machine == nullptr) return {{"searchItem", "no StateMashine on the object to hold the states"}};
    std::vector<std::string> names = machine->StateList();
    struct Expected {
        const char* field;
        // Refers to the level's own string, which outlives the loop below.
        const std::string& name;
        bool inputOn;
    };
    // An empty hand needs the input off; a rock or a find in hand needs it on.
    for (const Expected& expected : {Expected{"searchItem", level.searchItem, false},
                                     Expected{"stoneSelected", level.stoneSelected, true},
                                     Expected{"itemSelected", level.itemSelected, true}}) {
        // Existence is tested first because the next branch dereferences the result of
        // StateByName. A "StoneSelected" state whose only input call is SetEnabled with "false"
        // passes this test and is then reported as not switching the input on.
        if (std::find(names.begin(), names.end(), expected.name) == names.end())
            problems.emplace_back(expected.field, "the StateMashine has no state '" + expected.name + "'");
        else if (!SwitchesInput(*machine->StateByName(expected.name), expected.inputOn))
            problems.emplace_back(expected.field, "state '" + expected.name + "' does not switch a " +
                                                      "SelectedCollectableItemInput " +
                                                      (expected.inputOn ? "on" : "off") +
                                                      " as it is entered");
    }
    return problems;
}
}  // namespace

// "SetEnabled" is registered below under the same string that SwitchesInput compares with, so
// renaming it means changing both.
void RegisterDigInputTypes() {
    using Engine::TypeRegistry;
    using Korvath::Vastrel::Stones::GameLevelStateMachine;
    TypeRegistry::Component<GameLevelStateMachine>("GameLevelStateMachine")
        .Method("SetState", &GameLevelStateMachine::SetState)
        .Method("ItemSelected", &GameLevelStateMachine::ItemSelected)
        .Method("DefaultState", &GameLevelStateMachine::DefaultState)
        .Checks(CheckScreenStates);
    // The screen states switch the input on and off: it disables itself when created.
    TypeRegistry::Component<SelectedCollectableItemInput>("SelectedCollectableItemInput")
        .Method("SetEnabled", &Engine::Component::SetEnabled);
    TypeRegistry::Component<Korvath::LookableObjectSystem::ObjectScaler>("ObjectScaler")
        .Method("ResetScale", &Korvath::LookableObjectSystem::ObjectScaler::ResetScale);
    TypeRegistry::Component<Korvath::LookableObjectSystem::ObjectScalerInput>("ObjectScalerInput");
    TypeRegistry::Component<ObjectScalerValidate>("ObjectScalerValidate");
    TypeRegistry::Component<LookAtItemUI>("LookAtItemUI");
    // Both fields are required because StoneLevelLabel::OnEnable writes nothing when either is
    // null.
    TypeRegistry::Component<StoneLevelLabel>("StoneLevelLabel").Requires({"label", "_holder"});
    // Only the label is required, as `time` has a default. ShowLabel is registered so it can also
    // be called by name, without waiting for the timer.
    TypeRegistry::Component<View::Fossil::CleanAllStonesTimer>("CleanAllStonesTimer")
        .Method("ShowLabel", &View::Fossil::CleanAllStonesTimer::ShowLabel)
        .Requires({"label"});
}
}  // namespace View::Rock
