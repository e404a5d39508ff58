#include "game/Core/GameLoader/GameLoader.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Scenes/SceneManager.h"
#include "libs/MemorySaveSystem/Load.h"
#include "libs/MemorySaveSystem/Memory.h"
#include "libs/MemorySaveSystem/Save.h"

namespace Korvath {
namespace {
// Each loader that starts adds one re-read of the step; they last for the run.
std::vector<Engine::Connection>& SceneChangeConnections() {
    static std::vector<Engine::Connection> connections;
    return connections;
}
}  // namespace

void GameLoader::Awake() {
    SaveData data = MemorySaveSystem::Load<SaveData>(SAVE_KEY).Data();
    int step = std::clamp(static_cast<int>(data.Step), 0, STEP_COUNT - 1);
    LoadedStep = static_cast<Step>(step);
    MemorySaveSystem::Save(SAVE_KEY, SaveData{LoadedStep});
    // A new game: the data assets keep what they read before this and store it again at the next write;
    // everything read later starts from its defaults. The step goes back in, so the file says which step
    // it holds (an absent record reads as None all the same).
    if (LoadedStep == Step::None) {
        MemorySaveSystem::Memory::ClearAll();
        MemorySaveSystem::Save(SAVE_KEY, SaveData{LoadedStep});
    }
}

void GameLoader::Start() {
    SceneChangeConnections().push_back(
        Engine::World::ActiveSceneChanged().Add([](Engine::Scene*, Engine::Scene*) { OnSceneChange(); }));
    auto entry = std::find_if(_sceneLoadPerStep.begin(), _sceneLoadPerStep.end(),
                              [](const SceneForStep& e) { return e.Key == LoadedStep; });
    if (entry == _sceneLoadPerStep.end() || entry->Value.empty()) {
        Engine::Log::Error(
            "_sceneLoadPerStep has no scene for step " + std::to_string(static_cast<int>(LoadedStep)), this);
        return;
    }
    Engine::SceneManager::LoadSceneAsync(entry->Value);
}

void GameLoader::OnSceneChange() {
    LoadedStep = MemorySaveSystem::Load<SaveData>(SAVE_KEY).Data().Step;
}
}  // namespace Korvath
