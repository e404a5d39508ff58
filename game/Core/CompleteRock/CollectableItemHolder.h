#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Data/ScriptableObject.h"
#include "game/Core/CompleteRock/ICollectableItem.h"

namespace Core::CompleteRock {

// The hand: a data asset holding at most one item for the whole run. It holds the item by reference, so
// an item destroyed with its scene reads as an empty hand. Items passed to the events are borrows for the
// call and may be null.
class CollectableItemHolder final : public Engine::ScriptableObject {
public:
    ICollectableItem* Current() const { return _current.Get(); }
    // False, with nothing changed, for no item or a full hand.
    bool SetCurrent(ICollectableItem* item);
    // Always raises CurrentDiscarded, with null when the hand was empty.
    void DiscardCurrent();
    // Replaces the held item in place; no test of either value.
    void UpdateCurrent(ICollectableItem* item);

    Engine::Event<ICollectableItem*>& CurrentSet() { return _currentSet; }
    Engine::Event<ICollectableItem*>& CurrentDiscarded() { return _currentDiscarded; }
    Engine::Event<ICollectableItem*, ICollectableItem*>& CurrentUpdated() { return _currentUpdated; }

    std::string_view TypeName() const override { return "CollectableItemHolder"; }

private:
    Engine::Ref<ICollectableItem> _current;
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
