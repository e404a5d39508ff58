/*
 * Keeps the one item in hand and announces each change to it. The holder writes its fields first
 * and raises the event last, so a handler that reads it back sees the new state. RockHolderEvents
 * listens to those events and passes them on for rocks, splitting an update into a rebuilt rock or
 * a cleaned fossil.
 */
#include "game/Core/CompleteRock/CollectableItemHolder.h"

#include "engine/Core/Scene.h"
#include "engine/Data/Reflector.h"
#include "engine/Data/Resources.h"
#include "engine/Data/TypeRegistry.h"
#include "game/Core/CompleteRock/RockHolderEvents.h"

namespace Core::CompleteRock {

// The state is worked out on each call rather than stored, so a destroyed item changes it with no
// event raised. A held item outranks a reservation.
HandState CollectableItemHolder::State() const {
    if (ICollectableItem* item = _current.Get()) {
        if (dynamic_cast<IRock*>(item) == nullptr) return HandState::Find;
        return _crushed ? HandState::Crushed : HandState::Rock;
    }
    return _reserved ? HandState::Reserved : HandState::Empty;
}

bool CollectableItemHolder::SetCurrent(ICollectableItem* item) {
    if (item == nullptr || _current) return false;
    // With the hand reserved for A, setting B fails and setting A goes through.
    if (ICollectableItem* reserved = _reserved.Get(); reserved != nullptr && reserved != item) return false;
    _reserved = nullptr;
    _crushed = false;
    _current = item;
    _currentSet.Raise(item);
    return true;
}

void CollectableItemHolder::DiscardCurrent() {
    ICollectableItem* previous = _current.Get();
    _current = nullptr;
    _crushed = false;
    _currentDiscarded.Raise(previous);
}

void CollectableItemHolder::UpdateCurrent(ICollectableItem* item) {
    // The previous item is read before the overwrite so that listeners can let go of it.
    ICollectableItem* previous = _current.Get();
    _current = item;
    _crushed = false;
    _currentUpdated.Raise(previous, item);
}

bool CollectableItemHolder::Reserve(ICollectableItem& item) {
    if (State() != HandState::Empty) return false;
    _reserved = &item;
    return true;
}

void CollectableItemHolder::CancelReservation(const ICollectableItem& item) {
    // The comparison keeps a late cancel for one item from freeing a reservation since made for
    // another.
    if (_reserved.Get() == &item) _reserved = nullptr;
}

void CollectableItemHolder::MarkCrushed() {
    if (_current) _crushed = true;
}

void CollectableItemHolderDiscard::Start() {
    _sceneChanged =
        Engine::World::ActiveSceneChanged().Add([this](Engine::Scene*, Engine::Scene*) { DiscardItem(); });
}

void CollectableItemHolderDiscard::DiscardItem() {
    if (CollectableItemHolder* holder = _holder.Get()) holder->DiscardCurrent();
}

void CollectableItemHolderDiscard::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_holder", _holder);
}

void RockHolderEvents::Init() {
    // Clearing first lets Init run again without doubling each event.
    _connections.Clear();
    CollectableItemHolder* hand = holder.Get();
    if (hand == nullptr) {
        Engine::Log::Error("RockEvents has no hand to follow", this);
        return;
    }
    _connections += hand->CurrentSet().Add([this](ICollectableItem* item) { OnCurrentSet(item); });
    _connections +=
        hand->CurrentDiscarded().Add([this](ICollectableItem* item) { OnCurrentDiscarded(item); });
    _connections += hand->CurrentUpdated().Add(
        [this](ICollectableItem* old, ICollectableItem* item) { OnCurrentUpdated(old, item); });
}

void RockHolderEvents::OnCurrentSet(ICollectableItem* item) {
    if (auto* rock = dynamic_cast<IRock*>(item)) {
        _current = rock;
        _currentSet.Raise(rock);
    }
}

void RockHolderEvents::OnCurrentDiscarded(ICollectableItem* item) {
    // Discarding an empty hand passes null, which fails the cast, so rock listeners hear nothing.
    if (auto* rock = dynamic_cast<IRock*>(item)) {
        _current = nullptr;
        _currentDiscarded.Raise(rock);
    }
}

// Rock A replaced by rock B raises RockRefreshed(A, B); rock A replaced by fossil F raises
// FossilCleaned(A, F) and leaves no current rock. The old rock is passed as null when the previous
// item was not one.
void RockHolderEvents::OnCurrentUpdated(ICollectableItem* old, ICollectableItem* item) {
    auto* oldRock = dynamic_cast<IRock*>(old);
    if (auto* rock = dynamic_cast<IRock*>(item)) {
        _current = rock;
        _rockRefreshed.Raise(oldRock, rock);
    } else {
        _current = nullptr;
        _fossilCleaned.Raise(oldRock, item);
    }
}

void RockHolderEventsInit::Init() {
    if (auto* events = Engine::Resources::Load<RockHolderEvents>(PATH)) events->Init();
}

void RockHolderEventsInit::RegisterTypes() {
    Engine::TypeRegistry::Asset<CollectableItemHolder>("CollectableItemHolder");
    Engine::TypeRegistry::Asset<RockHolderEvents>("RockHolderEvents");
    Engine::TypeRegistry::Component<CollectableItemHolderDiscard>("CollectableItemHolderDiscard")
        .Method("DiscardItem", &CollectableItemHolderDiscard::DiscardItem);
}
}  // namespace Core::CompleteRock
