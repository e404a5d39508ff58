#pragma once

#include <cstdint>

#include "engine/Core/Event.h"
#include "engine/Core/Object.h"
#include "engine/Core/Task.h"

namespace Engine {
class GameObject;
class Transform;

// Behaviour attached to a GameObject, which owns it. The engine calls its hooks in this order:
// Awake (once, when the object is first active in the hierarchy), OnEnable (each time it becomes active
// and enabled), Start (once, before its first Update), Update and LateUpdate each frame while active and
// enabled, OnDisable (each time that ends, and before OnDestroy), OnDestroy (once, at the end of the
// frame of Destroy, if it ever woke).
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _enabledState; }

    template <class T>
    T* GetComponent() const;

    // Raised once as the component goes (before its OnDestroy), while it is still whole: what it must
    // keep of its state is taken here.
    Event<>& Going() { return _going; }

    // A coroutine that ends with this component's disable, deactivation or destruction.
    void StartCoroutine(Task task);
    void StopAllCoroutines();

protected:
    friend class GameObject;
    friend class PlayerLoop;
    friend struct ComponentAccess;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    void OnDestroyRequested() override;

private:
    void Wake();
    void TryEnable();
    void TryDisable();

    void RaiseGoing();

    GameObject* _gameObject = nullptr;
    Event<> _going;
    bool _goingRaised = false;
    bool _enabled = true;
    bool _awoken = false;
    bool _enabledState = false;
    bool _started = false;
    int32_t _loopIndex = -1;
    int32_t _startSlot = -1;
};
}  // namespace Engine
