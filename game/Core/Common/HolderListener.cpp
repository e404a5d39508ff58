/*
 * Brings rocks into the hand by two routes and passes the hand's set and discard events on to
 * events the scene can wire. A backpack selection is offered to the hand at once. A picked rock is
 * first reserved in the hand, then flown by the pick-up point, and becomes the current item only
 * when the flight completes. Both routes end in SetCurrent on the holder, so listeners of
 * itemInPosition need not know which one was taken.
 */
#include "game/Core/Common/HolderListener.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Data/Reflector.h"

namespace Core::Common {
using CompleteRock::CollectableItemHolder;
using CompleteRock::ICollectableItem;

namespace {
// The scale a picked rock flies at from where it lay; it grows to the pick-up point's size on the way.
constexpr float LIFT_OFF_SCALE = 0.01f;
}  // namespace

std::vector<Inventory::CollectedItemsContainer*> HolderListener::GetInventories() {
    return Inventory::ContainersInit::Containers();
}

// A live component reruns OnEnable so its subscriptions move from the old objects to the new ones;
// a disabled one connects at its next enable. The call is virtual, so a GameHolderListener renews
// its flight connection too.
void HolderListener::Set(Inventory::CollectedItemsContainer* collectedItems, CollectableItemHolder* holder,
                         Engine::Transform* handPoint) {
    _collectedItems = collectedItems;
    _holder = holder;
    point = handPoint;
    if (IsActiveAndEnabled()) OnEnable();
}

void HolderListener::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_collectedItems", _collectedItems)("_holder", _holder);
    r("itemInPosition", itemInPosition)("currentDiscarded", currentDiscarded)("point", point);
}

void HolderListener::OnEnable() {
    // Set can call this on a component that is already connected; without the clear, each event
    // would then be handled twice.
    _connections.Clear();
    if (Inventory::CollectedItemsContainer* backpack = _collectedItems.Get())
        _connections += backpack->ItemSelected().Add(
            [this](ICollectableItem* item) { CheckIfCanTakeFromBackpack(item); });
    if (CollectableItemHolder* holder = _holder.Get()) {
        _connections +=
            holder->CurrentDiscarded().Add([this](ICollectableItem* item) { InvokeDiscard(item); });
        _connections +=
            holder->CurrentSet().Add([this](ICollectableItem* item) { InvokeItemInPosition(item); });
    }
}

void HolderListener::OnDisable() {
    _connections.Clear();
}

void HolderListener::CheckIfCanTakeFromBackpack(ICollectableItem* item) {
    CollectableItemHolder* holder = _holder.Get();
    Inventory::CollectedItemsContainer* backpack = _collectedItems.Get();
    if (item == nullptr || holder == nullptr || backpack == nullptr || backpack->Find(*item) == nullptr)
        return;
    // The hand decides first (a full or reserved hand refuses), so its CurrentSet listeners run before the
    // item reaches the hand point.
    if (!holder->SetCurrent(item)) return;
    item->GetGameObject().GetTransform().SetParent(point.Get(), true);
    // Taken out last, once the hand has accepted: a refusal above returns with the backpack entry
    // still in place.
    backpack->Take(*item);
}

void HolderListener::InvokeItemInPosition(ICollectableItem* item) {
    itemInPosition.Invoke(item);
}

void HolderListener::InvokeDiscard(ICollectableItem*) {
    currentDiscarded.Invoke();
}

void GameHolderListener::Reflect(Engine::Reflector& r) {
    HolderListener::Reflect(r);
    r("_pickUp", _pickUp);
}

void GameHolderListener::OnEnable() {
    HolderListener::OnEnable();
    // The flight connection is kept outside the base's list, so it needs its own disconnect here
    // and in OnDisable.
    _pickUpCompleted.Disconnect();
    if (Korvath::Movement::StandardPickUp* pickUp = _pickUp.Get())
        _pickUpCompleted =
            pickUp->PickUpCompleted().Add([this](Engine::GameObject* item) { OnPickUpComplete(item); });
}

void GameHolderListener::OnDisable() {
    HolderListener::OnDisable();
    _pickUpCompleted.Disconnect();
}

// Only a look at the current state: nothing is reserved, so PickUpItem makes its own checks when
// the pick really starts.
bool GameHolderListener::CanPickUp() const {
    Korvath::Movement::StandardPickUp* pickUp = _pickUp.Get();
    CollectableItemHolder* holder = Holder();
    return pickUp != nullptr && !pickUp->IsBusy() && holder != nullptr && holder->IsFree();
}

// The order of the steps matters. The checks before Reserve return without having touched the
// hand, while a failure after it has to cancel the reservation, or the hand would stay held for a
// rock that is not coming.
bool GameHolderListener::PickUpItem(ICollectableItem* item) {
    Korvath::Movement::StandardPickUp* pickUp = _pickUp.Get();
    CollectableItemHolder* holder = Holder();
    if (item == nullptr) return false;
    if (pickUp == nullptr || holder == nullptr) {
        Engine::Log::Error("GameHolderListener has no pick-up point or hand; the rock stays where it lies",
                           this);
        return false;
    }
    Engine::GameObject& object = item->GetGameObject();
    if (pickUp->IsBusy()) {
        // Handed on only to say so: a busy point refuses with its own warning and changes nothing.
        pickUp->MoveObject(&object, pickUp->GetTransform().GetLossyScale());
        return false;
    }
    if (!holder->Reserve(*item)) return false;

    Engine::Transform& transform = object.GetTransform();
    // Read before the parent is dropped and written back after it, so that detaching does not
    // shift the rock.
    glm::vec3 lay = transform.GetPosition();
    transform.SetParent(nullptr, false);
    transform.SetPosition(lay);
    // With no parent the local scale is also the world scale, so the rock starts at 0.01 whatever
    // it lay under.
    transform.SetLocalScale(glm::vec3(LIFT_OFF_SCALE));
    pickUp->MoveObject(&object, pickUp->GetTransform().GetLossyScale());
    if (pickUp->Target() != &object) {
        holder->CancelReservation(*item);
        return false;
    }
    return true;
}

void GameHolderListener::OnPickUpComplete(Engine::GameObject* item) {
    CollectableItemHolder* holder = Holder();
    if (item == nullptr || holder == nullptr) return;
    // Parented before SetCurrent, so the hand's listeners find the rock already under the hand
    // point; the backpack route does these two steps the other way round.
    item->GetTransform().SetParent(Point(), true);
    auto* collectable = item->GetComponent<ICollectableItem>();
    if (collectable == nullptr || !holder->SetCurrent(collectable))
        Engine::Log::Error(
            "A flight landed " + item->GetName() + " at the hand, but the hand did not take it", this);
}
}  // namespace Core::Common
