/*
 * Owns the scenes and, through each scene's root list, their objects. World keeps ordinary scenes
 * in a list, the DontDestroyOnLoad scene apart from it, and a non-owning pointer to the active
 * one. Unloading and Reset both go through DestroyAllNow, which runs the destroy hooks before it
 * deletes the roots.
 */
#include "engine/Core/Scene.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {
struct WorldState {
    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> kept;
    Scene* active = nullptr;
    uint64_t nextHandle = 1;
};

WorldState& State() {
    static WorldState state;
    return state;
}
}  // namespace

Scene::~Scene() { DestroyAllNow(); }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots) roots.push_back(root.get());
    return roots;
}

// The previous flag value is restored at the end, so a nested call from a hook does not clear it
// for the outer one.
void Scene::DestroyAllNow() {
    // Hooks may create objects in this scene while it goes; repeat until it is empty.
    bool wasTearingDown = std::exchange(_tearingDown, true);
    while (!_roots.empty()) {
        // Indexes and rereads the size because a hook may append roots and reallocate the vector.
        for (size_t i = 0; i < _roots.size(); ++i) _roots[i]->RunDestroyHooks();
        std::vector<std::unique_ptr<GameObject>> dying;
        // Swapped out before deletion, so a root added by a destructor lands in a valid, empty
        // _roots and is handled by the next round.
        dying.swap(_roots);
        dying.clear();
    }
    _tearingDown = wasTearingDown;
}

Scene& World::CreateScene(std::string name, int buildIndex) {
    WorldState& state = State();
    auto scene = std::make_unique<Scene>(std::move(name), buildIndex);
    scene->_handle = state.nextHandle++;
    Scene& ref = *scene;
    state.scenes.push_back(std::move(scene));
    // ActiveScene relies on this: with no active scene, creating one makes it active.
    if (state.active == nullptr) state.active = &ref;
    return ref;
}

void World::UnloadScene(Scene& scene) {
    WorldState& state = State();
    scene._loaded = false;
    scene.DestroyAllNow();
    // Searched only after the hooks have run, since they may change the scene list. The
    // DontDestroyOnLoad scene is not in it, so that one loses its objects but stays allocated.
    auto it = std::find_if(state.scenes.begin(), state.scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    if (it == state.scenes.end()) return;
    // Keeps the Scene alive until the active pointer has moved on.
    std::unique_ptr<Scene> owned = std::move(*it);
    state.scenes.erase(it);
    if (state.active == &scene) state.active = state.scenes.empty() ? nullptr : state.scenes.front().get();
}

Scene& World::ActiveScene() {
    WorldState& state = State();
    if (state.active == nullptr) CreateScene("Untitled");
    return *state.active;
}

Scene* World::ActiveSceneOrNull() { return State().active; }

void World::SetActiveScene(Scene& scene) { State().active = &scene; }
void World::SetActiveSceneOrNull(Scene* scene) { State().active = scene; }

Event<Scene*, Scene*>& World::ActiveSceneChanged() {
    static Event<Scene*, Scene*> changed;
    return changed;
}

Scene& World::DontDestroyOnLoadScene() {
    WorldState& state = State();
    if (!state.kept) {
        state.kept = std::make_unique<Scene>("DontDestroyOnLoad", -1);
        state.kept->_handle = state.nextHandle++;
    }
    return *state.kept;
}

std::vector<Scene*> World::LoadedScenes() {
    WorldState& state = State();
    std::vector<Scene*> scenes;
    scenes.reserve(state.scenes.size() + 1);
    for (auto& scene : state.scenes) scenes.push_back(scene.get());
    if (state.kept) scenes.push_back(state.kept.get());
    return scenes;
}

Scene* World::FindScene(uint64_t handle) {
    for (Scene* scene : LoadedScenes())
        if (scene->GetHandle() == handle) return scene;
    return nullptr;
}

void World::MoveGameObjectToScene(GameObject& root, Scene& scene) {
    // Only roots move between scenes; a child is left where it is.
    if (root._parent != nullptr || root._scene == &scene) return;
    root.AttachTo(root.DetachFromOwner(), nullptr, &scene);
}

GameObject* World::Find(std::string_view name) {
    for (Scene* scene : LoadedScenes())
        for (const auto& root : scene->Roots())
            if (root->ActiveInHierarchy() && root->GetName() == name) return root.get();
    return nullptr;
}

void World::Reset() {
    WorldState& state = State();
    while (!state.scenes.empty()) UnloadScene(*state.scenes.back());
    if (state.kept) {
        // Emptied while kept still points to it, so a hook asking for the DontDestroyOnLoad scene
        // gets this one, not a new one.
        state.kept->DestroyAllNow();
        state.kept.reset();
    }
    // The active pointer may have been set to the kept scene, which UnloadScene does not handle
    // here. nextHandle runs on, so old handles match no later scene.
    state.active = nullptr;
}
}  // namespace Engine
