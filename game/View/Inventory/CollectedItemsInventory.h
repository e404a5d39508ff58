#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/EditorEvent.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"
#include "engine/Render/Sprite.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "game/Core/CompleteRock/CollectableItemHolder.h"
#include "game/Core/Inventory/CollectedItemsContainer.h"

namespace Korvath::Vastrel::Inventory {
class CollectedItemsInventory;

using ::Core::Inventory::CollectableItemInventoryData;
using ::Core::Inventory::CollectedItemsContainer;

// One icon button of a container grid. It keeps its item, not the container's entry, and finds the entry
// again when asked: an item moved out or removed leaves the button with no entry instead of a stale one.
class CollectedItemButton final : public Engine::Component {
public:
    void Init(CollectedItemsInventory& inventory, CollectableItemInventoryData& data,
              std::shared_ptr<Engine::Sprite> sprite);
    void SetActive(bool active);
    // The container's entry of the button's item; null once the item has left the container.
    CollectableItemInventoryData* ItemData() const;
    ::Core::CompleteRock::ICollectableItem* Item() const { return _item.Get(); }
    Engine::Button* GetButton() const { return _button.Get(); }
    Engine::Image* Icon() const { return _itemIcon.Get(); }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "CollectedItemButton"; }

protected:
    void OnDestroy() override { _click.Disconnect(); }

private:
    void Clicked();

    Engine::Ref<CollectedItemsInventory> _inventory;
    Engine::Ref<::Core::CompleteRock::ICollectableItem> _item;
    Engine::Ref<Engine::Image> _itemIcon;
    Engine::Ref<Engine::Button> _button;
    Engine::Connection _click;
};

// A grid of icon buttons, one per entry of a container, rebuilt when it is switched on, before its first
// frame, on Refresh and after its own changes; it does not follow the container. Removal refuses an entry
// that has left the container or whose item is in the hand (held or being examined), so nothing the hand
// holds is destroyed under it.
class CollectedItemsInventory : public Engine::Component {
public:
    CollectedItemsContainer* Container() const { return _collectedItems.Get(); }
    const std::vector<Engine::Ref<CollectedItemButton>>& Buttons() const { return _buttons; }

    Engine::EditorEvent<CollectableItemInventoryData*>& ItemClicked() { return onItemClick; }
    virtual void InvokeItemClicked(CollectableItemInventoryData* data);
    // The container's entries, by descending priority when sorting is on (a stable order).
    virtual std::vector<CollectableItemInventoryData*> SortItems();

    void Refresh();
    // True when the entry is still the container's and its item is not in the hand.
    bool CanRemove(const CollectableItemInventoryData& data) const;
    // Removes the entry's item from the container, destroys it and rebuilds the grid; false, with
    // nothing changed, when CanRemove refuses.
    bool RemoveItem(CollectableItemInventoryData* data);
    // The same, destroying only the sender's button (which leaves the list).
    bool RemoveItem(CollectedItemButton* sender, CollectableItemInventoryData* data);
    void TakeFromInventory(CollectableItemInventoryData* data);

    void DisableButton(CollectedItemButton& button);
    void DisableButtons();
    void ShowButtons();
    CollectedItemButton* InitButton(CollectableItemInventoryData& data);
    CollectedItemButton* CreateButton();

    // Rebuilds every active grid that shows the container.
    static void RefreshGridsOf(const CollectedItemsContainer* container);

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "CollectedItemsInventory"; }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    Engine::Ref<CollectedItemsContainer> _collectedItems;
    Engine::Ref<Engine::Transform> grid;
    Engine::EditorEvent<CollectableItemInventoryData*> onItemClick;
    // The button template's resource path; empty gives plain buttons.
    std::string itemButtonPrefab;
    bool sortEnabled = false;
    // The hand, whose item the grid never removes.
    Engine::Ref<::Core::CompleteRock::CollectableItemHolder> _holder;
    std::vector<Engine::Ref<CollectedItemButton>> _buttons;
};
}  // namespace Korvath::Vastrel::Inventory
