/*
 * Builds, activates and tears down the tree of objects. Make hands a new object to its owner, a
 * parent's child list or a scene's root list, and only then activates it. UpdateActiveInHierarchy
 * carries a change of the effective active state down to components and children. Teardown has two
 * steps: RunDestroyHooks calls the hooks while the tree is still whole, and the memory goes later,
 * with the owning unique_ptr.
 */
#include "engine/Core/GameObject.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Core/Scene.h"

namespace Engine {
GameObject::GameObject(std::string name, bool active) : Object(std::move(name)), _activeSelf(active) {
    auto transform = std::make_unique<Transform>();
    transform->_gameObject = this;
    transform->SetName(GetName());
    _transform = transform.get();
    // Goes in before any other component, so the Transform is the first to wake.
    _components.push_back(std::move(transform));
    _componentsStamp = NextStamp();
}

uint64_t GameObject::NextStamp() {
    static uint64_t last = 0;
    return ++last;
}

GameObject::~GameObject() {
    // Children go first so that nothing below sees a half-destroyed parent.
    _children.clear();
    _components.clear();
}

GameObject& GameObject::Create(std::string name, Transform* parent) { return Make(std::move(name), parent, true); }

GameObject& GameObject::CreateInactive(std::string name, Transform* parent) {
    return Make(std::move(name), parent, false);
}

GameObject& GameObject::Make(std::string name, Transform* parent, bool active) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), active));
    GameObject* raw = object.get();
    GameObject* parentObject = parent ? &parent->GetGameObject() : nullptr;
    Scene* scene = parentObject ? parentObject->_scene : &World::ActiveScene();
    // Ownership moves into the tree before any hook runs, so an Awake already sees its parent and
    // scene.
    raw->AttachTo(std::move(object), parentObject, scene);
    raw->UpdateActiveInHierarchy(parentObject ? parentObject->_activeInHierarchy : true);
    return *raw;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    added._gameObject = this;
    if (added.GetName().empty()) added.SetName(GetName());
    _components.push_back(std::move(component));
    _componentsStamp = NextStamp();
    if (_activeInHierarchy) {
        added.Wake();
        // Awake may have switched the object off, so the flag is read again; the component is then
        // enabled with the object later.
        if (_activeInHierarchy) added.TryEnable();
    }
    return added;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    if (_hooksDone) return;
    UpdateActiveInHierarchy(_parent ? _parent->_activeInHierarchy : _scene != nullptr);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    // Under an inactive parent, SetActive(true) gives false && true, which equals the current
    // state, so no hook runs until the parent wakes.
    bool now = parentActive && _activeSelf && !_hooksDone;
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    // Hooks may add components or children, or deactivate this object again; indices keep the walk valid,
    // and an object switched off midway leaves the rest asleep until it is switched on again.
    if (now) {
        for (size_t i = 0; i < _components.size(); ++i) {
            if (!_activeInHierarchy) return;
            Component* component = _components[i].get();
            component->Wake();
            if (!_activeInHierarchy) return;
            // Each component is enabled before the next one wakes, so an Awake cannot count on
            // later components being awake.
            component->TryEnable();
        }
        for (size_t i = 0; i < _children.size(); ++i) {
            if (!_activeInHierarchy) return;
            _children[i]->UpdateActiveInHierarchy(true);
        }
    } else {
        for (size_t i = 0; i < _components.size(); ++i) _components[i]->TryDisable();
        for (size_t i = 0; i < _children.size(); ++i) _children[i]->UpdateActiveInHierarchy(false);
    }
}

void GameObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& child : _children) child->SetSceneRecursive(scene);
}

void GameObject::OnDestroyRequested() { PlayerLoop::QueueDestroy(*this); }

void GameObject::RunDestroyHooks() {
    if (_hooksDone) return;
    // Disables the whole subtree first, so its OnDisable calls come before the first OnDestroy.
    UpdateActiveInHierarchy(false);
    // From here SetActive only stores its flag, so an OnDestroy cannot wake the object again.
    _hooksDone = true;
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* component = _components[i].get();
        Tasks::StopAll(*component);
        component->RaiseGoing();
        if (component->_awoken) component->OnDestroy();
    }
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->RunDestroyHooks();
}

// The object must be in its owner's list. _scene keeps its old value until AttachTo sets the new
// one.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto& siblings = _parent ? _parent->_children : _scene->_roots;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& o) { return o.get() == this; });
    // Moved out before the erase, which would otherwise delete this object.
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    _parent = nullptr;
    return self;
}

void GameObject::AttachTo(std::unique_ptr<GameObject> self, GameObject* parent, Scene* scene, int index) {
    _parent = parent;
    SetSceneRecursive(scene);
    auto& siblings = parent ? parent->_children : scene->_roots;
    // With three siblings, -1 or 5 becomes 3 and appends, while 1 inserts after the first.
    if (index < 0 || index > static_cast<int>(siblings.size())) index = static_cast<int>(siblings.size());
    siblings.insert(siblings.begin() + index, std::move(self));
    _transform->MarkDirty();
}

void GameObject::RemoveComponent(Component* component) {
    if (component == _transform) {
        Log::Error("A Transform cannot be removed from its GameObject", this);
        return;
    }
    auto it = std::find_if(_components.begin(), _components.end(),
                           [component](const auto& c) { return c.get() == component; });
    if (it == _components.end()) return;
    component->TryDisable();
    Tasks::StopAll(*component);
    component->RaiseGoing();
    if (component->_awoken) component->OnDestroy();
    // The hook may have edited the list; find the component again.
    it = std::find_if(_components.begin(), _components.end(),
                      [component](const auto& c) { return c.get() == component; });
    if (it != _components.end()) _components.erase(it);
    // Renewed after the erase, so a cache that a hook refilled while the component was still
    // listed also turns stale.
    _componentsStamp = NextStamp();
}

void GameObject::DontDestroyOnLoad() {
    // A child shares its parent's scene and is owned by the parent, so it cannot be kept on its
    // own.
    if (_parent != nullptr) {
        Log::Warning("DontDestroyOnLoad only works for root GameObjects", this);
        return;
    }
    World::MoveGameObjectToScene(*this, World::DontDestroyOnLoadScene());
}
}  // namespace Engine
