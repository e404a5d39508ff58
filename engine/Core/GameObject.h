#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Transform.h"

namespace Engine {
class Scene;

// A scene object: a name, an active flag, a layer, a Transform, components and children. Its scene owns
// it when it is a root, its parent otherwise; it owns its components and children.
class GameObject final : public Object {
public:
    // A new active root object in the active scene, or a child of the parent.
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);
    // A new object that starts inactive, so it can be filled before it wakes.
    static GameObject& CreateInactive(std::string name, Transform* parent = nullptr);
    ~GameObject() override;

    Transform& GetTransform() const { return *_transform; }
    Scene* GetScene() const { return _scene; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    int GetLayer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    template <class T, class... A>
    T& AddComponent(A&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<A>(args)...)));
    }
    // Takes a component made elsewhere (by the data layer, for instance).
    Component& Attach(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* found = dynamic_cast<T*>(c.get())) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return found;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (const auto& child : _children)
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* go = this; go != nullptr; go = go->_parent)
            if (T* found = go->GetComponent<T>()) return found;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    // Changes whenever a component is added or removed, and no two objects ever share one, so a cache of
    // what an object holds can tell that it is stale.
    uint64_t ComponentsStamp() const { return _componentsStamp; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }
    GameObject* Parent() const { return _parent; }

    // Keeps this root object, with its children, across scene loads.
    void DontDestroyOnLoad();

    std::string_view TypeName() const override { return "GameObject"; }

protected:
    void OnDestroyRequested() override;

private:
    friend class Transform;
    friend class Component;
    friend class Scene;
    friend class World;
    friend class PlayerLoop;

    GameObject(std::string name, bool active);
    static GameObject& Make(std::string name, Transform* parent, bool active);

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        for (const auto& child : _children) child->CollectInChildren(found, includeInactive);
    }

    void UpdateActiveInHierarchy(bool parentActive);
    void SetSceneRecursive(Scene* scene);
    // Runs OnDisable and OnDestroy over the hierarchy; the caller frees it.
    void RunDestroyHooks();
    std::unique_ptr<GameObject> DetachFromOwner();
    void AttachTo(std::unique_ptr<GameObject> self, GameObject* parent, Scene* scene, int index = -1);
    void RemoveComponent(Component* component);
    static uint64_t NextStamp();

    Transform* _transform = nullptr;
    Scene* _scene = nullptr;
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
    uint64_t _componentsStamp = 0;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _hooksDone = false;
};

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
}  // namespace Engine
