/*
 * Fills Engine::TypeRegistry with the names under which data files refer to the game's assets and
 * components. Control runs straight down one function that keeps no state of its own: some modules
 * register their types through a call, the rest are bound here by a class and a string. A binding
 * can be followed by Method, which gives a member function a name, and by Requires, which lists
 * field names. The names have to be known before data that uses them is loaded.
 */
#include "game/Core/RegisterTypes.h"

#include "engine/Data/TypeRegistry.h"
#include "game/Core/Abilities/RockAbilityManager.h"
#include "game/Core/Boosters/BoosterEffects.h"
#include "game/Core/Boosters/SingleUseBooster.h"
#include "game/Core/Boosters/TimeBoosterContainer.h"
#include "game/Core/Common/SedimentaryRockListener.h"
#include "game/Core/CompleteRock/RockHolderEvents.h"
#include "game/Core/CurrencyContainerSystem/CurrencyContainer.h"
#include "game/Core/Fossil/FossilDice.h"
#include "game/Core/Fossil/FossilMesh.h"
#include "game/Core/Fossil/FossilRarity.h"
#include "game/Core/Fossil/FossilSoundEvents.h"
#include "game/Core/Fossil/FossilSounds.h"
#include "game/Core/Fossil/FossilStats.h"
#include "game/Core/FossilInstruments/FossilInstrumentsInit.h"
#include "game/Core/HideAfterLoadSystem/HideAfterLoad.h"
#include "game/Core/Icons/RockMimics.h"
#include "game/Core/Icons/ScreenshotTaker.h"
#include "game/Core/InteractSystem/InteractInput.h"
#include "game/Core/InteractSystem/Interacteble.h"
#include "game/Core/Inventory/CollectedItemsContainer.h"
#include "game/Core/LocationStatistics/LocationStatistics.h"
#include "game/Core/Mechanics/SpawnPositions.h"
#include "game/Core/MeshRecalculate/RockMeshRecalculate.h"
#include "game/Core/MobileInput/SwipeInput.h"
#include "game/Core/MobileInput/SwipingInput.h"
#include "game/Core/Movement/StandardPickUp.h"
#include "game/Core/MovingObjectSystem/MovingObject.h"
#include "game/Core/RandomObjectSpawnerSystem/ObjectSpawner.h"
#include "game/Core/RandomObjectSpawnerSystem/TimeRandomObjectSpawner.h"
#include "game/Core/RandomTimeTimer/RandomTimer.h"
#include "game/Core/RockCounter/NotReadyRockContiner.h"
#include "game/Core/ScoreCalculator/StoneScoreCalculator.h"
#include "game/Core/StateMachineSystem/RememberStateMachine.h"
#include "game/Core/StateMachineSystem/SetStateButton.h"
#include "game/Core/Start/GameEndCheckers.h"
#include "game/Core/Start/GameRockCreator.h"
#include "game/Core/Start/LocationInfo.h"
#include "game/Core/StateMachineSystem/StateMashine.h"
#include "game/Core/Stone/StoneRegisterTypes.h"
#include "game/Core/StoneGeneration/FractureArg.h"
#include "game/Core/StoneGeneration/RandomRockData.h"
#include "game/Core/TimeComponents/ContiniousTimer.h"
#include "game/Core/TimeComponents/SingleUseTimer.h"
#include "game/Core/UserInput/ClickDebug.h"
#include "game/Core/UserInput/ClickHandler.h"
#include "game/Core/UserInput/CursorRotate.h"
#include "game/Core/UserInput/MouseHandler.h"
#include "game/Core/UserInput/PinchInput.h"
#include "game/Core/UserInput/SimpleWorldClickHandler.h"
#include "game/Core/UserInput/TouchInputReceive.h"
#include "game/Core/Vibration/FossilInstrumentVibration.h"

namespace Core {
// One line per type, grouped by folder in folder order.
void RegisterTypes() {
    using Engine::TypeRegistry;
    // The qualifier matters in calls like this one: a bare RegisterTypes() would be this function
    // calling itself without end.
    Abilities::RegisterTypes();
    Common::RegisterTypes();
    // Asset or Component follows the base class: StoneScoreCalculator, a ScriptableObject, is
    // registered as an Asset, and SpawnPointList, an Engine::Component, as a Component. A type
    // that changes its base has to change its call too.
    TypeRegistry::Asset<Boosters::BoosterInfo>("BoosterInfo");
    TypeRegistry::Asset<Boosters::BoosterInformator>("BoosterInformator");
    // The string and the member pointer are independent. Renaming the C++ method leaves the
    // registered name as it was, while editing the string changes the name that data has to use.
    TypeRegistry::Component<Boosters::SingleUseBooster>("SingleUseBooster")
        .Method("Use", &Boosters::SingleUseBooster::Use);
    TypeRegistry::Component<Boosters::TimeBooster>("TimeBooster").Method("Use", &Boosters::TimeBooster::Use);
    TypeRegistry::Asset<Boosters::TimeBoosterContainer>("TimeBoosterContainer");
    TypeRegistry::Component<Boosters::ImmortalInstrumentsBonus>("ImmortalInstrumentsBonus");
    TypeRegistry::Component<Boosters::InstrumentDamageIncreaser>("InstrumentDamageIncreaser");
    TypeRegistry::Component<Boosters::MoneyBonusMultiplyIncreaser>("MoneyBonusMultiplyIncreaser");
    TypeRegistry::Component<CompleteRock::NotReadyRockSelector>("NotReadyRockSelector");
    TypeRegistry::Component<CompleteRock::NotReadyRock>("NotReadyRock");
    TypeRegistry::Asset<CompleteRock::RandomRockData>("RandomRockData");
    TypeRegistry::Component<Inventory::CollectedItemsUpgrader>("CollectedItemsUpgrader");
    TypeRegistry::Asset<Inventory::CollectedItemsContainer>("CollectedItemsContainer");
    TypeRegistry::Asset<CompleteRock::CollectableItemCreator>("CollectableItemCreator");
    // The grouping goes by the folder of the header, not by namespace: ScreenshotTaker belongs to
    // Stone and RockMimics to View::Rock, yet both headers are in Icons.
    TypeRegistry::Component<Stone::ScreenshotTaker>("ScreenshotTaker");
    TypeRegistry::Component<View::Rock::RockMimics>("RockMimics")
        .Method("TakeScreenshot", &View::Rock::RockMimics::TakeScreenshot);
    // The string equals what the class returns from TypeName(), letter for letter, so the two have
    // to change together.
    TypeRegistry::Component<View::RockCounter::NotReadyRockContiner>("NotReadyRockContiner");
    using CurrencyContainerSystem::CurrencyContainer;
    TypeRegistry::Component<CurrencyContainer>("CurrencyContainer")
        .Method("Collect", &CurrencyContainer::Collect);
    TypeRegistry::Component<CurrencyContainerSystem::SimpleCurrencyContainer>("SimpleCurrencyContainer");
    TypeRegistry::Component<CurrencyContainerSystem::RandomCurrencyCountainer>("RandomCurrencyCountainer");
    CompleteRock::RockHolderEventsInit::RegisterTypes();
    FossilInstruments::FossilInstrumentsInit::RegisterTypes();
    Stone::RegisterStoneTypes();
    TypeRegistry::Component<Fossil::FossilSoundEvents>("FossilSoundEvents");
    TypeRegistry::Component<Fossil::FossilMesh>("FossilMesh");
    TypeRegistry::Component<Fossil::FossilAudioSource>("FossilAudioSource");
    TypeRegistry::Asset<FossilAndStone::FractureArg>("FractureArg");
    TypeRegistry::Asset<Fossil::FossilStats>("FossilStats");
    TypeRegistry::Asset<Fossil::FossilSounds>("FossilSounds");
    TypeRegistry::Asset<Fossil::FossilRarity>("FossilRarity");
    TypeRegistry::Asset<Fossil::FossilDice>("FossilDice");
    TypeRegistry::Component<HideAfterLoadSystem::HideAfterLoad>("HideAfterLoad");
    TypeRegistry::Component<InteractSystem::InteractInput>("InteractInput");
    TypeRegistry::Component<InteractSystem::Interacteble>("Interacteble")
        .Method("Interact", &InteractSystem::Interacteble::Interact);
    using Statistics = LocationStatistics::LocationStatistics;
    TypeRegistry::Component<Statistics>("LocationStatistics")
        .Method("IncreaseFossilCleaned", &Statistics::IncreaseFossilCleaned)
        .Method("IncreaseRocksCrushed", &Statistics::IncreaseRocksCrushed);
    using namespace Korvath::Vastrel::Mechanics;
    // The using directive above makes the Mechanics names visible as if they were global, and it
    // holds to the end of the function. A type of the same name declared in Core would hide them
    // and be registered instead, with no compile error.
    TypeRegistry::Component<PointSpawnPosition>("PointSpawnPosition")
        .Method("Reshuffle", &PointSpawnPosition::Reshuffle);
    TypeRegistry::Component<AreaSpawnPosition>("AreaSpawnPosition");
    TypeRegistry::Component<SinglePointSpawnPosition>("SinglePointSpawnPosition");
    TypeRegistry::Component<MonoSpawnPosition>("MonoSpawnPosition");
    TypeRegistry::Component<Korvath::MobileInput::SwipeInput>("SwipeInput");
    TypeRegistry::Component<Korvath::MobileInput::SwipingInput>("SwipingInput");
    MeshRecalculate::RegisterTypes();
    TypeRegistry::Component<Korvath::Movement::StandardPickUp>("StandardPickUp");
    TypeRegistry::Component<MovingObjectSystem::MovingObject>("MovingObject");
    namespace Spawners = RandomObjectSpawnerSystem;
    TypeRegistry::Asset<Spawners::ObjectList>("ObjectList");
    // The cast names the signature without parameters, which settles the choice when Spawn has
    // several overloads.
    TypeRegistry::Component<Spawners::ObjectSpawner>("ObjectSpawner")
        .Method("Spawn", static_cast<void (Spawners::ObjectSpawner::*)()>(&Spawners::ObjectSpawner::Spawn));
    TypeRegistry::Component<Spawners::RandomObjectSpawner>("RandomObjectSpawner");
    TypeRegistry::Component<Spawners::RockCountDependencyObjectSpawner>("RockCountDependencyObjectSpawner");
    TypeRegistry::Component<Spawners::SpawnPointList>("SpawnPointList");
    TypeRegistry::Component<Spawners::TimeRandomObjectSpawner>("TimeRandomObjectSpawner");
    // No method is named because data has nothing to call: Awake starts the wait, and the result
    // leaves through _ended, which Reflect exposes.
    TypeRegistry::Component<RandomTimeTimer::RandomTimer>("RandomTimer");
    // Adds the StoneScoreCalculator asset and the StoneScoreCalculatorEvents component, so neither
    // needs a line here.
    ScoreCalculator::RegisterTypes();
    {
        using namespace Korvath::Vastrel::Start;
        // The inner block keeps the Start names from reaching the lines after it. Requires takes
        // fields by their data names, the strings passed to the reflector, so a field renamed in
        // Reflect has to be renamed here as well.
        TypeRegistry::Component<GameRockCreator>("GameRockCreator")
            .Method("CreateRock", &GameRockCreator::CreateRock)
            .Requires({"data", "_stoneInteraction"});
        TypeRegistry::Component<LocationInfo>("LocationInfo");
        // Without _holder, Listen returns early and the end dialog is never started. ChangeCount
        // takes one off the count and then checks, while CheckGameEnd only checks: with 3 rocks,
        // one conversion and two ChangeCount calls from data reach 0 and arm the end.
        TypeRegistry::Component<NotReadyRockGameEndChecker>("NotReadyRockGameEndChecker")
            .Method("ChangeCount", &NotReadyRockGameEndChecker::ChangeCount)
            .Method("CheckGameEnd", &NotReadyRockGameEndChecker::CheckGameEnd)
            .Requires({"_holder"});
        // CheckForGameEnd is overloaded. The cast picks the form without a rock, which tests the
        // marks already made and marks nothing itself. _holder is not required here: without it
        // the check rests on destroyed rocks alone and skips the wait for an empty hand.
        TypeRegistry::Component<RockGameEndChecker>("RockGameEndChecker")
            .Method("CheckForGameEnd",
                    static_cast<void (RockGameEndChecker::*)()>(&RockGameEndChecker::CheckForGameEnd));
    }
    using Korvath::StateMachineSystem::StateMashine;
    TypeRegistry::Component<Korvath::StateMachineSystem::RememberStateMachine>("RememberStateMachine")
        .Method("SetLastState", &Korvath::StateMachineSystem::RememberStateMachine::SetLastState)
        .Method("SwitchToLastState", &Korvath::StateMachineSystem::RememberStateMachine::SwitchToLastState);
    TypeRegistry::Component<Korvath::StateMachineSystem::SetStateButton>("SetStateButton");
    // The cast fixes the form that takes the state as a string; a change to that parameter type
    // has to be repeated here or the cast no longer compiles.
    TypeRegistry::Component<StateMashine>("StateMashine")
        .Method("SetState", static_cast<void (StateMashine::*)(const std::string&)>(&StateMashine::SetState));
    TypeRegistry::Component<TimeComponents::ContiniousTimer>("ContiniousTimer")
        .Method("Reset", &TimeComponents::ContiniousTimer::Reset);
    TypeRegistry::Component<TimeComponents::SingleUseTimer>("SingleUseTimer");
    // The leading :: starts the lookup in the global namespace, so a ClickDebug declared inside
    // Core would not be taken by mistake.
    TypeRegistry::Component<::ClickDebug>("ClickDebug");
    TypeRegistry::Component<Korvath::UserInput::ClickHandler>("ClickHandler");
    TypeRegistry::Component<Korvath::UserInput::CursorRotate>("CursorRotate");
    TypeRegistry::Component<Korvath::UserInput::MouseHandler>("MouseHandler");
    // UserInput without Korvath is looked up from Core outwards, so this is a different namespace
    // from the one on the neighbouring lines.
    TypeRegistry::Component<UserInput::PinchInput>("PinchInput");
    TypeRegistry::Component<Korvath::UserInput::SimpleWorldClickHandler>("SimpleWorldClickHandler");
    TypeRegistry::Component<Korvath::UserInput::TouchInputReceive>("TouchInputReceive");
    TypeRegistry::Component<Vibration::FossilInstrumentVibration>("FossilInstrumentVibration")
        .Requires({"_instrumentBox"});
}
}  // namespace Core
