#include "game/View/RockInput/GameLevelStateMachine.h"

#include "engine/Data/Reflector.h"
#include "engine/Data/TypeRegistry.h"
#include "game/View/RockInput/InspectScaling.h"
#include "game/View/RockInput/SelectedCollectableItemInput.h"

namespace Korvath::Vastrel::Stones {

void GameLevelStateMachine::Awake() {
    _stateMashine = GetComponent<StateMachineSystem::StateMashine>();
}

void GameLevelStateMachine::Set(const std::string& name) {
    if (StateMachineSystem::StateMashine* machine = _stateMashine.Get())
        machine->SetState(name);
    else
        Engine::Log::Error("GameLevelStateMachine has no StateMashine beside it", this);
}

void GameLevelStateMachine::SetState(Core::CompleteRock::ICollectableItem* item) {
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
void RegisterDigInputTypes() {
    using Engine::TypeRegistry;
    using Korvath::Vastrel::Stones::GameLevelStateMachine;
    TypeRegistry::Component<GameLevelStateMachine>("GameLevelStateMachine")
        .Method("SetState", &GameLevelStateMachine::SetState)
        .Method("ItemSelected", &GameLevelStateMachine::ItemSelected)
        .Method("DefaultState", &GameLevelStateMachine::DefaultState);
    // The screen states switch the input on and off: it disables itself when created.
    TypeRegistry::Component<SelectedCollectableItemInput>("SelectedCollectableItemInput")
        .Method("SetEnabled", &Engine::Component::SetEnabled);
    TypeRegistry::Component<Korvath::LookableObjectSystem::ObjectScaler>("ObjectScaler")
        .Method("ResetScale", &Korvath::LookableObjectSystem::ObjectScaler::ResetScale);
    TypeRegistry::Component<Korvath::LookableObjectSystem::ObjectScalerInput>("ObjectScalerInput");
    TypeRegistry::Component<ObjectScalerValidate>("ObjectScalerValidate");
    TypeRegistry::Component<LookAtItemUI>("LookAtItemUI");
    TypeRegistry::Component<StoneLevelLabel>("StoneLevelLabel");
    TypeRegistry::Component<View::Fossil::CleanAllStonesTimer>("CleanAllStonesTimer")
        .Method("ShowLabel", &View::Fossil::CleanAllStonesTimer::ShowLabel);
}
}  // namespace View::Rock
