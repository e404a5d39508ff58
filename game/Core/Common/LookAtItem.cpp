/*
 * Shows an item selected in a container at a viewing point and holds it in the hand until it is
 * put back, sold or destroyed. The examined item is not stored here but worked out from the hand's
 * current item and the container's entries, so each way out has to keep those two in step. The
 * hand's set and discard events are passed on to the scene. A small watcher component on the
 * viewing point calls back when the point is disabled, so the item returns to its container in
 * that case too.
 */
#include "game/Core/Common/LookAtItem.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Data/Reflector.h"
#include "game/Core/StoneGeneration/RockItems.h"
#include "game/Core/UserInput/CursorRotate.h"

namespace Core::Common {
using CompleteRock::CollectableItemHolder;
using CompleteRock::ICollectableItem;
using Korvath::UserInput::CursorRotate;

namespace {
// A component waiting to be destroyed does not count. An item put back and shown again within one
// frame still carries its old CursorRotate; taking that for a live one would leave the item unable
// to turn once the frame ends.
CursorRotate* LiveRotate(const Engine::GameObject& object) {
    for (CursorRotate* rotate : object.GetComponents<CursorRotate>())
        if (!rotate->IsDestroyRequested()) return rotate;
    return nullptr;
}
}  // namespace

void LookAtItem::Set(Inventory::CollectedItemsContainer* itemsContainer, Engine::Transform* pointForFossil,
                     CollectableItemHolder* holder, Economics::Currency* currency) {
    _itemsContainer = itemsContainer;
    _pointForFossil = pointForFossil;
    _holder = holder;
    _currency = currency;
    // Rerun on a live view so that it listens to the new container and hand instead of the old
    // ones.
    if (IsActiveAndEnabled()) OnEnable();
}

void LookAtItem::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_itemsContainer", _itemsContainer)("_pointForFossil", _pointForFossil)("_holder", _holder);
    r("_currency", _currency)("_beforeItemSelected", _beforeItemSelected)("_itemSelected", _itemSelected);
    r("_itemDiscarded", _itemDiscarded);
}

void LookAtItem::OnEnable() {
    _connections.Clear();
    if (Inventory::CollectedItemsContainer* container = _itemsContainer.Get())
        _connections += container->ItemSelected().Add([this](ICollectableItem* item) { ShowItem(item); });
    if (CollectableItemHolder* holder = _holder.Get()) {
        _connections += holder->CurrentSet().Add([this](ICollectableItem* item) { InvokeSelected(item); });
        _connections +=
            holder->CurrentDiscarded().Add([this](ICollectableItem* item) { InvokeDiscarded(item); });
    }
}

void LookAtItem::OnDisable() {
    // Disconnected first: the put-back's discard is not this view's to announce any more.
    _connections.Clear();
    PutBackExamined();
}

ICollectableItem* LookAtItem::Examined() const {
    CollectableItemHolder* holder = _holder.Get();
    Inventory::CollectedItemsContainer* container = _itemsContainer.Get();
    if (holder == nullptr || container == nullptr) return nullptr;
    ICollectableItem* held = holder->Current();
    return held != nullptr && container->Find(*held) != nullptr ? held : nullptr;
}

void LookAtItem::ShowItem(ICollectableItem* item) {
    CollectableItemHolder* holder = _holder.Get();
    Inventory::CollectedItemsContainer* container = _itemsContainer.Get();
    Engine::Transform* point = _pointForFossil.Get();
    // Only an empty hand accepts a showing, so selecting a second item while one is examined
    // changes nothing.
    if (item == nullptr || holder == nullptr || !holder->IsFree()) return;
    if (container == nullptr || container->Find(*item) == nullptr) return;
    if (point == nullptr) {
        Engine::Log::Error("LookAtItem has no point to show the item at", this);
        return;
    }
    _beforeItemSelected.Invoke();
    // A listener of the event may have filled the hand or taken the item away.
    if (!holder->IsFree() || container->Find(*item) == nullptr) return;
    item->SetActive(true);
    Engine::GameObject& object = item->GetGameObject();
    Engine::Transform& transform = object.GetTransform();
    // The local pose is reset first and the parent is then set without keeping the world pose, so
    // the item lands exactly on the point, unrotated and at scale 1. A turn left from an earlier
    // showing is cleared as well.
    transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
    transform.SetLocalPosition(glm::vec3(0));
    transform.SetLocalScale(glm::vec3(1));
    if (LiveRotate(object) == nullptr) object.AddComponent<CursorRotate>();
    transform.SetParent(point, false);
    KeepPointWatched(*point);
    // A refusal by the hand undoes the showing: the item goes back under its container and loses
    // the component that turns it.
    if (!holder->SetCurrent(item)) {
        container->ResetItemParent(*item);
        if (CursorRotate* rotate = LiveRotate(object)) Engine::Destroy(*rotate);
    }
}

// One watcher per view is enough, so later showings at the same point reuse it. Another LookAtItem
// sharing the point gets its own, because the owner is compared.
void LookAtItem::KeepPointWatched(Engine::Transform& point) {
    for (LookAtItemPoint* watch : point.GetGameObject().GetComponents<LookAtItemPoint>())
        if (watch->view.Get() == this && !watch->IsDestroyRequested()) return;
    point.GetGameObject().AddComponent<LookAtItemPoint>().view = this;
}

void LookAtItem::PutBackExamined() {
    ICollectableItem* item = Examined();
    if (item == nullptr) return;
    // Examined returned an item, so both the container and the holder are known to be set. The
    // discard comes last: its listeners then find the item already back under the container.
    _itemsContainer->ResetItemParent(*item);
    if (CursorRotate* rotate = LiveRotate(item->GetGameObject())) Engine::Destroy(*rotate);
    _holder->DiscardCurrent();
}

void LookAtItem::HideItem() {
    if (!GetGameObject().ActiveInHierarchy()) return;
    PutBackExamined();
}

void LookAtItem::SellItem() {
    if (!GetGameObject().ActiveInHierarchy() || !_holder) return;
    // The cast of a null pointer gives null, so an empty hand and an item that is not a cleaned
    // fossil leave by the same return.
    auto* fossil = dynamic_cast<CompleteRock::CleanedFossil*>(_holder->Current());
    if (fossil == nullptr) return;
    Fossil::FossilStats* stats = fossil->Stats();
    Economics::Currency* currency = _currency.Get();
    if (stats == nullptr || currency == nullptr) {
        // Never destroyed unpaid.
        Engine::Log::Error("LookAtItem cannot sell: no currency or no fossil kind", this);
        return;
    }
    // Paid before the fossil is destroyed: a balance of 100 and a cost of 30 pass 130 to SetValue.
    currency->SetValue(currency->Value() + stats->SoldCost());
    DestroyItem();
}

void LookAtItem::DestroyItem() {
    if (!GetGameObject().ActiveInHierarchy() || !_holder) return;
    ICollectableItem* item = _holder->Current();
    if (item == nullptr) return;
    // Removing an entry destroys the item; one that is not an entry is destroyed here. Destruction waits
    // for the end of the frame, so the hand's event still gets the item whole.
    if (Inventory::CollectedItemsContainer* container = _itemsContainer.Get()) container->Remove(*item);
    item->Destroy();
    _holder->DiscardCurrent();
}

void LookAtItem::InvokeSelected(ICollectableItem*) {
    _itemSelected.Invoke();
}

void LookAtItem::InvokeDiscarded(ICollectableItem*) {
    _itemDiscarded.Invoke();
}

void LookAtItemPoint::OnDisable() {
    // Calls PutBackExamined rather than HideItem, which would do nothing if the view's own object
    // were already inactive.
    if (LookAtItem* owner = view.Get()) owner->PutBackExamined();
}
}  // namespace Core::Common
