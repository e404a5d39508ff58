#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/EditorEvent.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"
#include "game/Core/CompleteRock/CollectableItemHolder.h"
#include "game/Core/Economics/Currency.h"
#include "game/Core/Inventory/CollectedItemsContainer.h"

namespace Core::Common {

// The examination of a container's item while the hand is empty: the selected item is shown at a point
// (a drag turns it) and held, while it stays an entry of its container, until it is put back, sold or
// destroyed. The view puts its item back when it is disabled and when its point goes away, so an examined
// item never goes down with the scene while its container still lists it.
class LookAtItem final : public Engine::Component {
public:
    void ShowItem(CompleteRock::ICollectableItem* item);
    // The three controls act only while this view is active in the hierarchy and something is in hand.
    // Only an entry of the container is put back (anything else would be left under the container's holder
    // belonging to nobody).
    void HideItem();
    // Cleaned fossils only, stored or not (the dig sells the fossil in hand this way): the price is paid
    // into the currency in one assignment, then the fossil is destroyed.
    void SellItem();
    // Destroys what is held, removing it from the container when it is an entry, and empties the hand.
    void DestroyItem();
    void InvokeSelected(CompleteRock::ICollectableItem* item);
    void InvokeDiscarded(CompleteRock::ICollectableItem* item);

    // The held item when it is an entry of the container, else null.
    CompleteRock::ICollectableItem* Examined() const;
    // Puts the examined item back under its container and empties the hand; nothing when none is examined.
    void PutBackExamined();

    Engine::EditorEvent<>& BeforeItemSelected() { return _beforeItemSelected; }
    Engine::EditorEvent<>& ItemSelected() { return _itemSelected; }
    Engine::EditorEvent<>& ItemDiscarded() { return _itemDiscarded; }

    void Set(Inventory::CollectedItemsContainer* itemsContainer, Engine::Transform* pointForFossil,
             CompleteRock::CollectableItemHolder* holder, Economics::Currency* currency);

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "LookAtItem"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void KeepPointWatched(Engine::Transform& point);

    Engine::Ref<Inventory::CollectedItemsContainer> _itemsContainer;
    Engine::Ref<Engine::Transform> _pointForFossil;
    Engine::Ref<CompleteRock::CollectableItemHolder> _holder;
    Engine::Ref<Economics::Currency> _currency;
    Engine::EditorEvent<> _beforeItemSelected;
    Engine::EditorEvent<> _itemSelected;
    Engine::EditorEvent<> _itemDiscarded;
    Engine::ConnectionList _connections;
};

// Put on the examination point by LookAtItem: the point going away, switched off or with its scene, puts the
// examined item back first, before the walk reaches the point's children.
class LookAtItemPoint final : public Engine::Component {
public:
    Engine::Ref<LookAtItem> view;
    std::string_view TypeName() const override { return "LookAtItemPoint"; }

protected:
    void OnDisable() override;
};
}  // namespace Core::Common
