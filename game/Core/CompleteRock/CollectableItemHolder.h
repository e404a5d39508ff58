#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Data/ScriptableObject.h"
#include "game/Core/CompleteRock/ICollectableItem.h"

namespace Core::CompleteRock {

// The hand's states and the only moves between them:
//   Empty    --Reserve(item)-->        Reserved  (a picked rock is in flight to the hand)
//   Reserved --SetCurrent(same item)-> Rock or Find; --CancelReservation / item gone--> Empty
//   Empty    --SetCurrent(item)------> Rock (an IRock) or Find (anything else)
//   Rock     --MarkCrushed------------> Crushed (its fossil died; it can be restored or thrown away, not
//   stored) Rock, Crushed --UpdateCurrent(x)--> Rock (a rebuilt rock) or Find (its cleaned fossil) any held
//   --DiscardCurrent--------> Empty
// SetCurrent refuses while anything is held or another item has the reservation, so an item is in the hand,
// in flight, in a container or in the scene, never in two of them.
enum class HandState { Empty = 0, Reserved = 1, Rock = 2, Find = 3, Crushed = 4 };

// The hand: a data asset holding at most one item for the whole run. It holds the item by reference, so
// an item destroyed with its scene reads as an empty hand. Items passed to the events are borrows for the
// call and may be null.
class CollectableItemHolder final : public Engine::ScriptableObject {
public:
    ICollectableItem* Current() const { return _current.Get(); }
    HandState State() const;
    bool IsFree() const { return State() == HandState::Empty; }
    // False, with nothing changed, for no item, a full hand, or a hand reserved for another item.
    bool SetCurrent(ICollectableItem* item);
    // Always raises CurrentDiscarded, with null when the hand was empty.
    void DiscardCurrent();
    // Replaces the held item in place; no test of either value. The crushed mark goes with the old item.
    void UpdateCurrent(ICollectableItem* item);

    // Keeps the empty hand for an item in flight; false when the hand is not empty. The reservation ends
    // when that item is set, when it is cancelled, or when the item is destroyed.
    bool Reserve(ICollectableItem& item);
    void CancelReservation(const ICollectableItem& item);
    ICollectableItem* ReservedFor() const { return _reserved.Get(); }
    // The held rock's fossil died.
    void MarkCrushed();

    Engine::Event<ICollectableItem*>& CurrentSet() { return _currentSet; }
    Engine::Event<ICollectableItem*>& CurrentDiscarded() { return _currentDiscarded; }
    Engine::Event<ICollectableItem*, ICollectableItem*>& CurrentUpdated() { return _currentUpdated; }

    std::string_view TypeName() const override { return "CollectableItemHolder"; }

private:
    Engine::Ref<ICollectableItem> _current;
    Engine::Ref<ICollectableItem> _reserved;
    bool _crushed = false;
    Engine::Event<ICollectableItem*> _currentSet;
    Engine::Event<ICollectableItem*> _currentDiscarded;
    Engine::Event<ICollectableItem*, ICollectableItem*> _currentUpdated;
};

// A scene component that empties the hand at every change of the active scene, from its start to its
// destruction.
class CollectableItemHolderDiscard final : public Engine::Component {
public:
    void DiscardItem();
    void SetHolder(CollectableItemHolder* holder) { _holder = holder; }
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "CollectableItemHolderDiscard"; }

protected:
    void Start() override;

private:
    Engine::Ref<CollectableItemHolder> _holder;
    Engine::Connection _sceneChanged;
};
}  // namespace Core::CompleteRock
