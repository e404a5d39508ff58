#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/EditorEvent.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"
#include "game/Core/CompleteRock/CollectableItemHolder.h"
#include "game/Core/Inventory/CollectedItemsContainer.h"
#include "game/Core/Movement/StandardPickUp.h"

namespace Core::Common {

// Fills the hand from the backpack and re-raises the hand's changes for the scene's wiring: itemInPosition
// when an item was put in hand, currentDiscarded when the hand was emptied. Connected from enable to
// disable.
class HolderListener : public Engine::Component {
public:
    // Every container loaded now, in no particular order.
    static std::vector<Inventory::CollectedItemsContainer*> GetInventories();

    // A backpack selection: the item goes to the hand point only when the hand takes it, and only while it
    // is an entry of the backpack (so it leaves the backpack for the hand, never sits in both).
    void CheckIfCanTakeFromBackpack(CompleteRock::ICollectableItem* item);
    void InvokeItemInPosition(CompleteRock::ICollectableItem* item);
    void InvokeDiscard(CompleteRock::ICollectableItem* item);

    Engine::EditorEvent<CompleteRock::ICollectableItem*>& ItemInPosition() { return itemInPosition; }
    Engine::EditorEvent<>& CurrentDiscarded() { return currentDiscarded; }

    void Set(Inventory::CollectedItemsContainer* collectedItems, CompleteRock::CollectableItemHolder* holder,
             Engine::Transform* handPoint);
    CompleteRock::CollectableItemHolder* Holder() const { return _holder.Get(); }
    Engine::Transform* Point() const { return point.Get(); }

    void Reflect(Engine::Reflector& r) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Inventory::CollectedItemsContainer> _collectedItems;
    Engine::Ref<CompleteRock::CollectableItemHolder> _holder;
    Engine::EditorEvent<CompleteRock::ICollectableItem*> itemInPosition;
    Engine::EditorEvent<> currentDiscarded;
    Engine::Ref<Engine::Transform> point;
    Engine::ConnectionList _connections;
};

// The dig's holder listener: a picked rock flies to the hand through the pick-up point. The hand is
// reserved for the rock from the moment it lifts off, so nothing from the backpack takes its place on the
// way; a pick-up that cannot start leaves the rock untouched where it lies.
class GameHolderListener final : public HolderListener {
public:
    // True when a pick now would fly: the pick-up point is free and the hand is empty, not reserved.
    bool CanPickUp() const;
    // Starts the flight; false, with the item untouched, when CanPickUp is false or the item has no object.
    bool PickUpItem(CompleteRock::ICollectableItem* item);
    void OnPickUpComplete(Engine::GameObject* item);

    void SetPickUp(Korvath::Movement::StandardPickUp* pickUp) { _pickUp = pickUp; }
    Korvath::Movement::StandardPickUp* PickUp() const { return _pickUp.Get(); }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "GameHolderListener"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Korvath::Movement::StandardPickUp> _pickUp;
    Engine::Connection _pickUpCompleted;
};

// The plain holder listener of the scenes without a flight.
class MenuHolderListener final : public HolderListener {
public:
    std::string_view TypeName() const override { return "MenuHolderListener"; }
};
}  // namespace Core::Common
