#include "game/Core/GameLoader/GameLoader.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/Core/Log.h"
#include "engine/Data/Json.h"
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

// The stored step as a number: any JSON number, clamped to the steps there are; nullopt when the record
// has none to give.
std::optional<GameLoader::Step> StoredStep(const std::string& text, std::string* problem) {
    Engine::Json record;
    if (!Engine::ParseJson(text, record, problem)) return std::nullopt;
    if (!record.is_object() || !record.contains("Step") || !record["Step"].is_number()) {
        *problem = "no number under \"Step\"";
        return std::nullopt;
    }
    double step = record["Step"].get<double>();
    step = std::clamp(std::floor(step), 0.0, static_cast<double>(GameLoader::STEP_COUNT - 1));
    return static_cast<GameLoader::Step>(static_cast<int>(step));
}
}  // namespace

void GameLoader::Awake() {
    using MemorySaveSystem::Memory;
    const std::string* text = Memory::Find(SAVE_KEY);
    std::string problem;
    std::optional<Step> stored = text != nullptr ? StoredStep(*text, &problem) : Step::None;
    if (!stored) {
        // Progress exists but its step cannot be told: not a new game. The record is kept as it stands,
        // and the hub, which neither replays the tutorial nor clears anything, is where the game goes on.
        LoadedStep = Step::Completed;
        Memory::KeepUnreadable(SAVE_KEY, problem, Engine::ToJson(SaveData{}));
        Engine::Log::Warning("The tutorial step does not read; the game goes on at step " +
                                 std::to_string(static_cast<int>(LoadedStep)),
                             this);
        return;
    }
    LoadedStep = *stored;
    MemorySaveSystem::Save(SAVE_KEY, SaveData{LoadedStep});
    // A new game (no record, or a step at or below the first): the data assets keep what they read before
    // this and store it again at the next write; everything read later starts from its defaults. The step
    // goes back in, so the file says which step it holds.
    if (LoadedStep == Step::None) {
        Memory::ClearAll();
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
    // Unclamped, as the tutorial stored it; a record that does not read leaves the step as it was.
    const std::string* text = MemorySaveSystem::Memory::Find(SAVE_KEY);
    SaveData data;
    if (text == nullptr)
        LoadedStep = Step::None;
    else if (Engine::ReadRecord(*text, data) == Engine::RecordRead::Whole)
        LoadedStep = data.Step;
}
}  // namespace Korvath
