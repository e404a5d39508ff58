#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/GameObject.h"

namespace Engine {

// A loaded scene: it owns its root objects. Scenes themselves are owned by the World.
class Scene {
public:
    Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& GetName() const { return _name; }
    int GetBuildIndex() const { return _buildIndex; }
    uint64_t GetHandle() const { return _handle; }
    bool IsLoaded() const { return _loaded; }
    // True while DestroyAllNow runs its objects' hooks: a disable hook can tell the end of the scene.
    bool IsTearingDown() const { return _tearingDown; }
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return _roots; }
    std::vector<GameObject*> GetRootGameObjects() const;
    // Runs every destroy hook and frees the objects now (a scene unload).
    void DestroyAllNow();

private:
    friend class GameObject;
    friend class World;
    std::string _name;
    int _buildIndex;
    uint64_t _handle = 0;
    bool _loaded = true;
    bool _tearingDown = false;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

// The loaded scenes, the active one, and the scene of the objects kept across loads.
class World {
public:
    static Scene& CreateScene(std::string name, int buildIndex = -1);
    static void UnloadScene(Scene& scene);
    static Scene& ActiveScene();
    // The active scene, or null when none exists (ActiveScene would make one).
    static Scene* ActiveSceneOrNull();
    static void SetActiveScene(Scene& scene);
    // Null leaves no scene active; the next object created makes one.
    static void SetActiveSceneOrNull(Scene* scene);
    static Scene& DontDestroyOnLoadScene();
    // Every loaded scene, the kept-objects scene last.
    static std::vector<Scene*> LoadedScenes();
    static Scene* FindScene(uint64_t handle);
    // Moves a root object, with its children, to the roots of another scene; its hooks do not run.
    static void MoveGameObjectToScene(GameObject& root, Scene& scene);
    // Destroys every scene now; used when play stops and between tests.
    static void Reset();

    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        for (Scene* scene : LoadedScenes())
            for (const auto& root : scene->Roots())
                if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> found;
        for (Scene* scene : LoadedScenes())
            for (const auto& root : scene->Roots()) {
                auto part = root->GetComponentsInChildren<T>(includeInactive);
                found.insert(found.end(), part.begin(), part.end());
            }
        return found;
    }
    static GameObject* Find(std::string_view name);

    // Raised with (old, new) once a load has replaced the active scene: the old scene's objects are gone
    // and the new ones created. The scene manager raises it; listeners run in subscription order.
    static Event<Scene*, Scene*>& ActiveSceneChanged();
};

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::FindObjectOfType<T>(includeInactive);
}
}  // namespace Engine
