/*
 * Loads a scene in two steps, first staging its file and then swapping it in for the loaded
 * scenes. Asynchronous requests wait in one shared queue, and an end-of-frame hook moves only the
 * front one forward, a step per frame; LoadScene runs both steps at once on a local operation and
 * leaves the queue alone. Errors travel inside the operation, so an unknown name and a broken file
 * reach Finish just as a good load does. The build list, read on first use and cached, turns names
 * into indices.
 */
#include "engine/Scenes/SceneManager.h"

#include <deque>
#include <optional>

#include "engine/Core/Log.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Data/Json.h"
#include "engine/Data/Staging.h"

namespace Engine {
namespace {
struct ManagerState {
    std::deque<std::shared_ptr<AsyncOperation>> pending;
    // Empty until the first read. A list that failed to load is stored as an empty vector, so the
    // file is not read again on each call.
    std::optional<std::vector<std::string>> buildScenes;
    Connection frameHook;
};

ManagerState& State() {
    static ManagerState state;
    return state;
}

std::vector<std::string> ReadBuildList() {
    std::vector<std::string> scenes;
    std::string file = "scenes/build.json";
    std::string text;
    Json json;
    std::string problem;
    if (!detail::ReadFile(SceneFile::PathOf("build"), text)) {
        Log::Error(file + ": no build list");
        return scenes;
    }
    if (!ParseJson(text, json, &problem)) {
        Log::Error(file + ": " + problem);
        return scenes;
    }
    if (!json.is_object() || !json.contains("scenes") || !json["scenes"].is_array()) {
        Log::Error(file + ": expected {\"scenes\": [\"Name\", ...]}");
        return scenes;
    }
    // Entries that are not strings are logged and left out, so a build index counts the accepted
    // names: ["A", 5, "B"] gives A index 0 and B index 1.
    for (size_t i = 0; i < json["scenes"].size(); ++i) {
        const Json& name = json["scenes"][i];
        if (name.is_string())
            scenes.push_back(name.get<std::string>());
        else
            Log::Error(file + ", field 'scenes[" + std::to_string(i) + "]': expected a scene name");
    }
    return scenes;
}
}  // namespace

// The reference stays good until ReloadBuildList or Reset drops the list.
const std::vector<std::string>& SceneManager::BuildScenes() {
    ManagerState& state = State();
    if (!state.buildScenes) state.buildScenes = ReadBuildList();
    return *state.buildScenes;
}

void SceneManager::ReloadBuildList() { State().buildScenes.reset(); }

int SceneManager::BuildIndexOf(std::string_view sceneName) {
    const auto& scenes = BuildScenes();
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i] == sceneName) return static_cast<int>(i);
    return -1;
}

void SceneManager::Reset() {
    ManagerState& state = State();
    // Operations dropped here are never finished: whoever still holds one sees isDone() stay
    // false.
    state.pending.clear();
    state.buildScenes.reset();
    state.frameHook.Disconnect();
}

std::shared_ptr<AsyncOperation> SceneManager::Request(std::string sceneName, int buildIndex, std::string error) {
    auto operation = std::make_shared<AsyncOperation>();
    operation->_scene = std::move(sceneName);
    operation->_buildIndex = buildIndex;
    // A request that has already failed is queued like the others, so the caller gets the
    // operation back and can listen to completed before it is raised.
    if (!error.empty()) operation->_errors.push_back(std::move(error));
    ManagerState& state = State();
    state.pending.push_back(operation);
    // Hooked again on every request: a reset of the player loop drops its systems.
    state.frameHook.Disconnect();
    state.frameHook = PlayerLoop::Systems(Phase::EndOfFrame).Add([] { Advance(); });
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view sceneName) {
    int index = BuildIndexOf(sceneName);
    std::string error;
    if (index < 0) error = "Scene '" + std::string(sceneName) + "' is not in scenes/build.json";
    return Request(std::string(sceneName), index, std::move(error));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    const auto& scenes = BuildScenes();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes.size()))
        return Request({}, buildIndex, "No scene with build index " + std::to_string(buildIndex));
    return Request(scenes[buildIndex], buildIndex, {});
}

bool SceneManager::LoadScene(std::string_view sceneName) {
    int index = BuildIndexOf(sceneName);
    AsyncOperation operation;
    operation._scene = std::string(sceneName);
    operation._buildIndex = index;
    if (index < 0) operation._errors.push_back("Scene '" + std::string(sceneName) + "' is not in scenes/build.json");
    Stage(operation);
    Swap(operation);
    return operation.succeeded();
}

bool SceneManager::LoadScene(int buildIndex) {
    const auto& scenes = BuildScenes();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes.size())) {
        Log::Error("No scene with build index " + std::to_string(buildIndex));
        return false;
    }
    return LoadScene(scenes[buildIndex]);
}

// Takes one step per call: two good loads queued together stage A, swap A, stage B and swap B over
// four frames. A request that came with an error skips staging and finishes on its first turn.
void SceneManager::Advance() {
    ManagerState& state = State();
    if (state.pending.empty()) {
        state.frameHook.Disconnect();
        return;
    }
    // Held here: listeners of the swap may ask for more loads, which edit the queue.
    std::shared_ptr<AsyncOperation> operation = state.pending.front();
    if (!operation->_staged && operation->_errors.empty()) {
        Stage(*operation);
        return;
    }
    // Popped before the swap, because a listener that calls Reset empties the queue and would
    // leave nothing to pop afterwards.
    state.pending.pop_front();
    Swap(*operation);
}

void SceneManager::Stage(AsyncOperation& operation) {
    if (!operation._errors.empty()) return;
    operation._staged = SceneFile::Stage(operation._scene);
    if (!operation._staged->Ok()) {
        operation._errors = operation._staged->Errors();
        operation._staged.reset();
        return;
    }
    operation._progress = 0.9f;
}

void SceneManager::Swap(AsyncOperation& operation) {
    if (!operation._errors.empty() || !operation._staged) {
        for (const std::string& error : operation._errors) Log::Error(error);
        Finish(operation);
        return;
    }
    // Every loaded scene but the staging one and the kept objects' scene goes; their objects are destroyed
    // now, while the scenes themselves stay until listeners have seen the change.
    Scene& kept = World::DontDestroyOnLoadScene();
    uint64_t staging = operation._staged->StagingHandle();
    Scene* old = World::ActiveSceneOrNull();
    if (old != nullptr && old->GetHandle() == staging) old = nullptr;
    // Handles, not pointers: destroying objects and raising the event can run code that unloads a
    // scene, and the lookup by handle then skips it instead of using a dangling pointer.
    std::vector<uint64_t> leaving;
    for (Scene* scene : World::LoadedScenes())
        if (scene != &kept && scene->GetHandle() != staging) leaving.push_back(scene->GetHandle());
    for (uint64_t handle : leaving)
        if (Scene* scene = World::FindScene(handle)) scene->DestroyAllNow();

    Scene& created = World::CreateScene(operation._scene, operation._buildIndex);
    // Active before the commit, so code run while the objects are created finds the new scene as
    // the active one.
    World::SetActiveScene(created);
    operation._staged->Commit(created);
    operation._staged.reset();

    World::ActiveSceneChanged().Raise(old, &created);
    for (uint64_t handle : leaving)
        if (Scene* scene = World::FindScene(handle)) World::UnloadScene(*scene);
    Finish(operation);
}

void SceneManager::Finish(AsyncOperation& operation) {
    operation._progress = operation._errors.empty() ? 1.0f : operation._progress;
    // Set before the event, so listeners already see the operation as done; a failed one keeps the
    // progress it had reached.
    operation._done = true;
    operation.completed.Raise(operation);
}
}  // namespace Engine
