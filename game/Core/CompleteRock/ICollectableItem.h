#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Event.h"
#include "game/Core/CompleteRock/SedimentaryRockSave.h"

namespace Engine {
class GameObject;
class Transform;
class Sprite;
}  // namespace Engine

namespace Core::Stone {
class StoneLinks;
}

namespace Core::CompleteRock {
class NotReadyRock;

// What passes through the player's hands: a rock with a fossil, an empty rock or a cleaned fossil.
// Implemented by scene components, so holders keep them as Engine::Ref.
class ICollectableItem {
public:
    virtual ~ICollectableItem() = default;
    virtual Engine::GameObject& GetGameObject() const = 0;
    virtual std::shared_ptr<Engine::Sprite> Icon() const = 0;
    virtual int InventoryCapacity() const = 0;
    virtual float InventoryPriority() const = 0;
    virtual void TakeToInventory(Engine::Transform& parent) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetActive(bool active) = 0;
    virtual void Destroy() = 0;
    virtual SedimentaryRockSave CreateSave() = 0;
};

// The two rocks.
class IRock : public ICollectableItem {
public:
    virtual Stone::StoneLinks& Stone() = 0;
    virtual void SetInteractable(bool interactable) = 0;
    // The rock's own destroy event, raised by Destroy (named apart from the component hook OnDestroy).
    virtual Engine::Event<IRock*>& OnRockDestroy() = 0;
};

// A location's tap target that yields a rock.
class IRockSelector {
public:
    virtual ~IRockSelector() = default;
    virtual IRock* Rock() const = 0;
    virtual void CleanUp() = 0;
};

// A scene component told about the location's ready rocks.
class IRockInit {
public:
    virtual ~IRockInit() = default;
    virtual Engine::GameObject& GetGameObject() const = 0;
    virtual void Init(const std::vector<IRock*>& rocks) = 0;
};

// A scene component told about the location's preview rocks.
class INotReadyRockInit {
public:
    virtual ~INotReadyRockInit() = default;
    virtual Engine::GameObject& GetGameObject() const = 0;
    virtual void Init(const std::vector<NotReadyRock*>& rocks) = 0;
};
}  // namespace Core::CompleteRock
