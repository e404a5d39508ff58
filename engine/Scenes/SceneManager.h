#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/Scene.h"
#include "engine/Data/SceneFile.h"

namespace Engine {

// A scene load in progress. Shared by the manager and whoever asked for it; main thread only.
class AsyncOperation {
public:
    // 0 when asked, 0.9 once the file is read and built, 1 when done.
    float progress() const { return _progress; }
    bool isDone() const { return _done; }
    // False when the load failed (errors() says why); the old scene then stays as it was.
    bool succeeded() const { return _done && _errors.empty(); }
    const std::vector<std::string>& errors() const { return _errors; }
    const std::string& sceneName() const { return _scene; }

    // Raised once, when the load ends, after activeSceneChanged.
    Event<AsyncOperation&> completed;

private:
    friend class SceneManager;
    std::string _scene;
    int _buildIndex = -1;
    float _progress = 0;
    bool _done = false;
    std::vector<std::string> _errors;
    std::unique_ptr<SceneFile::Staged> _staged;
};

// Single scene loads from data/scenes/<name>.json, the build order from data/scenes/build.json
// ({"scenes": ["Loader", "Hub", ...]}). A load replaces every loaded scene except the objects kept with
// DontDestroyOnLoad: the new file is read and checked first (a broken scene leaves the old one in place),
// then the old scene's objects are destroyed, the new ones created and woken, and activeSceneChanged(old, new)
// is raised (the old scene is empty by then, and freed right after the event).
// Asynchronous loads advance at the end of frames: the first frame reads and builds, the next one swaps.
// Loads asked for while one is running follow it in order.
class SceneManager {
public:
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view sceneName);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // The same, all at once; false when it failed (errors logged).
    static bool LoadScene(std::string_view sceneName);
    static bool LoadScene(int buildIndex);

    static Event<Scene*, Scene*>& activeSceneChanged() { return World::ActiveSceneChanged(); }
    static Scene& GetActiveScene() { return World::ActiveScene(); }

    // The scene names of build.json in order, read once (ReloadBuildList reads it again).
    static const std::vector<std::string>& BuildScenes();
    static void ReloadBuildList();
    static int BuildIndexOf(std::string_view sceneName);
    static int sceneCountInBuildSettings() { return static_cast<int>(BuildScenes().size()); }

    // Drops pending loads and the cached build list; for tests.
    static void Reset();

private:
    static std::shared_ptr<AsyncOperation> Request(std::string sceneName, int buildIndex, std::string error);
    static void Advance();
    static void Stage(AsyncOperation& operation);
    static void Swap(AsyncOperation& operation);
    static void Finish(AsyncOperation& operation);
};
}  // namespace Engine
