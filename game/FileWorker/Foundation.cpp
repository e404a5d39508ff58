/*
 * Gathers the foundation's set-up in two steps. Type names are entered at once, while the hooks
 * are only handed to Startup, which runs them later by phase. A tool can therefore take the types
 * alone and start nothing.
 */
#include "game/FileWorker/Foundation.h"

#include "engine/Data/TypeRegistry.h"
#include "engine/Scenes/Startup.h"
#include "game/Core/Economics/CurrencyInit.h"
#include "game/Core/GameLoader/GameLoader.h"
#include "game/Core/GameSaver/GameSaver.h"
#include "game/FileWorker/FileWorker.h"
#include "libs/MemorySaveSystem/INeedInitAfterLoad.h"
#include "libs/MemorySaveSystem/INeedInitBeforeLoad.h"
#include "libs/MemorySaveSystem/MemorySettings.h"
#include "libs/RealTime/Cycle.h"
#include "libs/RealTime/RealTime.h"

namespace Game {

void RegisterFoundationTypes() {
    MemorySaveSystem::MemorySettings::RegisterTypes();
    Core::Economics::CurrencyInit::RegisterTypes();
    Engine::TypeRegistry::Asset<RealTimeSystem::Cycle>("Cycle");
    Engine::TypeRegistry::Component<Korvath::GameLoader>("GameLoader");
}

void RegisterFoundation() {
    using Engine::Startup;
    using Phase = Engine::Startup::Phase;
    // Done directly and not as a hook, so the names are known before the first phase runs.
    RegisterFoundationTypes();

    // Reads the save file and runs the converters in an earlier phase than the hooks below, so
    // those start from a store that is already loaded and migrated.
    Startup::Register(Phase::SubsystemRegistration, "FileWorker.Init",
                      MemorySaveSystem::Samples::FileWorker::FileWorker::Init);
    Startup::Register(Phase::BeforeSceneLoad, "GameSaver.Init", MemorySaveSystem::GameSaver::Init);
    Startup::Register(Phase::BeforeSceneLoad, "RealTime.Init", RealTimeSystem::RealTime::Init);
    Startup::Register(Phase::BeforeSceneLoad, "INeedInitBeforeLoad.Init",
                      QuovarExtentions::INeedInitBeforeLoad::Init);
    Startup::Register(Phase::BeforeSceneLoad, "CurrencyInit.InitCurrency",
                      Core::Economics::CurrencyInit::InitCurrency);
    Startup::Register(Phase::AfterSceneLoad, "INeedInitAfterLoad.Init",
                      QuovarExtentions::INeedInitAfterLoad::Init);
}
}  // namespace Game
