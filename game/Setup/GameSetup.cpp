/*
 * Makes the engine's and the game's types known and registers the hooks that run around scene
 * load. RegisterAllTypes holds only type registrations, so it can be called alone where just data
 * loading is needed. RegisterAll calls it first and then adds the hooks, each with a phase, a name
 * and a function to run.
 */
#include "game/Setup/GameSetup.h"

#include "engine/Animation/AnimationTypes.h"
#include "engine/Audio/AudioTypes.h"
#include "engine/Physics/PhysicsTypes.h"
#include "engine/Platform/PlatformTypes.h"
#include "engine/Render/RenderTypes.h"
#include "engine/Scenes/Startup.h"
#include "engine/UI/PhysicsRaycaster.h"
#include "engine/UI/UITypes.h"
#include "game/AddsController/RegisterTypes.h"
#include "game/Core/CompleteRock/RockHolderEvents.h"
#include "game/Core/FossilInstruments/FossilInstrumentsInit.h"
#include "game/Core/Inventory/CollectedItemsContainer.h"
#include "game/Core/RegisterTypes.h"
#include "game/Core/Vibration/VibrationFactory.h"
#include "game/DialogSystem/RegisterTypes.h"
#include "game/FileWorker/Foundation.h"
#include "game/Localization/RegisterTypes.h"
#include "game/View/AdButtons/InstrumentAdButtons.h"
#include "game/View/RegisterTypes.h"
#include "game/View/MessageSystem/RegisterMessageTypes.h"
#include "game/View/SceneLoad/RegisterSceneLoadTypes.h"
#include "libs/QuovarExtentions/RegisterTypes.h"

namespace Game {
// Engine modules come first, then the shared library, then the game's own modules. A module whose
// types are named in data must have its call here, since RegisterAll and those who call this
// function directly rely on the same list.
void RegisterAllTypes() {
    Engine::RegisterAnimationTypes();
    Engine::RegisterAudioTypes();
    Engine::RegisterPhysicsTypes();
    Engine::RegisterPlatformTypes();
    Engine::RegisterRenderTypes();
    Engine::RegisterUITypes();
    Engine::PhysicsRaycaster::RegisterType();
    QuovarExtentions::RegisterTypes();
    Core::RegisterTypes();
    Korvath::Localization::RegisterTypes();
    View::RegisterTypes();
    View::FossilInstruments::RegisterAdButtonTypes();
    RegisterFoundationTypes();
    Korvath::Advertisement::RegisterTypes();
    DialogSystem::RegisterTypes();
    Korvath::UI::RegisterSceneLoadTypes();
    MessageSystem::RegisterMessageTypes();
}

void RegisterAll() {
    // Types go ahead of the hooks, in keeping with the rule that they are known before any data
    // loads.
    RegisterAllTypes();
    RegisterFoundation();
    Korvath::Advertisement::RegisterStartup();
    using Engine::Startup;
    // Init is passed and not called here: its work waits until the phase is run.
    Startup::Register(Startup::Phase::BeforeSceneLoad, "FossilInstrumentsInit.Init",
                      Core::FossilInstruments::FossilInstrumentsInit::Init);
    Startup::Register(Startup::Phase::BeforeSceneLoad, "RockHolderEventsInit.Init",
                      Core::CompleteRock::RockHolderEventsInit::Init);
    // After the instruments, whose tool action the rebuilt rocks' pieces take.
    Startup::Register(Startup::Phase::BeforeSceneLoad, "ContainersInit.InitContainers",
                      Core::Inventory::ContainersInit::InitContainers);
    // ContainersInit is split over two phases: InitContainers runs before the scene loads and
    // UpdateScreenshots after it, so the second step can count on both the first one and the
    // loaded scene.
    Startup::Register(Startup::Phase::AfterSceneLoad, "ContainersInit.UpdateScreenshots",
                      Core::Inventory::ContainersInit::UpdateScreenshots);
    // Stands below an AfterSceneLoad hook yet runs before the scene loads, as the phase decides
    // first. Within one phase the order of these calls matters, as with the instruments and the
    // containers.
    Startup::Register(Startup::Phase::BeforeSceneLoad, "VibrationInit.Init",
                      Core::Vibration::VibrationInit::Init);
}
}  // namespace Game
