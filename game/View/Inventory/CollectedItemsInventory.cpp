/*
 * Shows the entries of an item container as a grid of buttons and passes clicks and removals on.
 * ShowButtons creates a button per sorted entry through InitButton and DisableButtons destroys
 * them; Refresh runs both, so the grid is rebuilt rather than patched. A button keeps the item,
 * not the entry, and looks the entry up in the container when clicked. Both RemoveItem overloads
 * ask CanRemove first. The container decides what exists, and _buttons merely lists what is drawn.
 */
#include "game/View/Inventory/CollectedItemsInventory.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Data/Reflector.h"
#include "engine/Data/SceneFile.h"
#include "engine/UI/RectTransform.h"

namespace Korvath::Vastrel::Inventory {
void CollectedItemButton::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_itemIcon", _itemIcon)("_button", _button);
}

void CollectedItemButton::Init(CollectedItemsInventory& inventory, CollectableItemInventoryData& data,
                               std::shared_ptr<Engine::Sprite> sprite) {
    Engine::GameObject& object = GetGameObject();
    Engine::RectTransform::Ensure(object);
    // An assigned component wins, then one found on the object, then a new one. The icon is
    // settled first because a new button takes it as its target graphic.
    if (!_itemIcon) _itemIcon = object.GetComponent<Engine::Image>();
    if (!_itemIcon) _itemIcon = &object.AddComponent<Engine::Image>();
    if (!_button) _button = object.GetComponent<Engine::Button>();
    if (!_button) {
        auto& button = object.AddComponent<Engine::Button>();
        button.SetTargetGraphic(_itemIcon.Get());
        _button = &button;
    }
    _inventory = &inventory;
    _item = data.Item();
    // BackpackView reads this to open its menu at the button.
    data.Sender = Engine::Ref<Engine::Object>(this);
    _itemIcon->SetSprite(std::move(sprite));
    _click = _button->OnClick().AddListener([this] { Clicked(); });
}

void CollectedItemButton::SetActive(bool active) {
    GetGameObject().SetActive(active);
}

CollectableItemInventoryData* CollectedItemButton::ItemData() const {
    CollectedItemsInventory* inventory = _inventory.Get();
    ::Core::CompleteRock::ICollectableItem* item = _item.Get();
    CollectedItemsContainer* container = inventory != nullptr ? inventory->Container() : nullptr;
    return container != nullptr && item != nullptr ? container->Find(*item) : nullptr;
}

void CollectedItemButton::Clicked() {
    CollectedItemsInventory* inventory = _inventory.Get();
    if (inventory == nullptr) return;
    // Refresh destroys this button's own object, so nothing may touch the button after that call.
    CollectableItemInventoryData* data = ItemData();
    // The item left the container since the grid was built: show what the container holds now.
    if (data == nullptr) return inventory->Refresh();
    inventory->InvokeItemClicked(data);
}

void CollectedItemsInventory::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_collectedItems", _collectedItems)("grid", grid)("onItemClick", onItemClick)(
        "itemButtonPrefab", itemButtonPrefab)("sortEnabled", sortEnabled)("_holder", _holder);
}

void CollectedItemsInventory::OnEnable() {
    if (_collectedItems) ShowButtons();
}

void CollectedItemsInventory::Start() {
    // OnEnable may already have filled the grid; without clearing first, items would get two
    // buttons each.
    DisableButtons();
    ShowButtons();
}

void CollectedItemsInventory::OnDisable() {
    DisableButtons();
}

void CollectedItemsInventory::InvokeItemClicked(CollectableItemInventoryData* data) {
    onItemClick.Invoke(data);
}

std::vector<CollectableItemInventoryData*> CollectedItemsInventory::SortItems() {
    CollectedItemsContainer* container = _collectedItems.Get();
    if (container == nullptr) return {};
    std::vector<CollectableItemInventoryData*> items = container->Items();
    if (sortEnabled)
        std::stable_sort(items.begin(), items.end(), [](const auto* a, const auto* b) {
            // The swapped operands put the largest key first, so keys 1, 3, 2 come out as 3, 2, 1;
            // equal keys keep the container's order. Only the local copy is sorted.
            return ::Core::Inventory::SortKey(*b) < ::Core::Inventory::SortKey(*a);
        });
    return items;
}

void CollectedItemsInventory::Refresh() {
    DisableButtons();
    ShowButtons();
}

bool CollectedItemsInventory::CanRemove(const CollectableItemInventoryData& data) const {
    CollectedItemsContainer* container = _collectedItems.Get();
    ::Core::CompleteRock::ICollectableItem* item = data.Item();
    // The entry must be the very one the container holds for its item, not just an equal one. Its
    // item is read before this check, so the caller has to pass a living entry.
    if (container == nullptr || item == nullptr || container->Find(*item) != &data) return false;
    ::Core::CompleteRock::CollectableItemHolder* holder = _holder.Get();
    return holder == nullptr || holder->Current() != item;
}

// Rebuilds the grid even when it refuses, so a stale view corrects itself; the overload with a
// sender takes away one button and leaves the others standing.
bool CollectedItemsInventory::RemoveItem(CollectableItemInventoryData* data) {
    if (data == nullptr || !CanRemove(*data)) {
        Refresh();
        return false;
    }
    // CanRemove has already shown that the container exists.
    _collectedItems->Remove(*data);
    Refresh();
    return true;
}

bool CollectedItemsInventory::RemoveItem(CollectedItemButton* sender, CollectableItemInventoryData* data) {
    if (data == nullptr || !CanRemove(*data)) return false;
    _collectedItems->Remove(*data);
    if (sender != nullptr) DisableButton(*sender);
    return true;
}

void CollectedItemsInventory::TakeFromInventory(CollectableItemInventoryData* data) {
    if (CollectedItemsContainer* container = _collectedItems.Get(); container != nullptr && data != nullptr)
        container->InvokeItemSelected(*data);
}

void CollectedItemsInventory::DisableButton(CollectedItemButton& button) {
    // Sweeps out references to buttons already destroyed along with this one.
    std::erase_if(_buttons,
                  [&](const Engine::Ref<CollectedItemButton>& b) { return !b || b.Get() == &button; });
    Engine::Destroy(button.GetGameObject());
}

void CollectedItemsInventory::DisableButtons() {
    for (const Engine::Ref<CollectedItemButton>& button : _buttons)
        if (CollectedItemButton* b = button.Get()) Engine::Destroy(b->GetGameObject());
    _buttons.clear();
}

void CollectedItemsInventory::ShowButtons() {
    // Entries without an item are skipped: their button would have nothing to find them by when
    // clicked.
    for (CollectableItemInventoryData* entry : SortItems())
        if (entry != nullptr && entry->Item() != nullptr) InitButton(*entry);
}

CollectedItemButton* CollectedItemsInventory::InitButton(CollectableItemInventoryData& data) {
    CollectedItemButton* button = CreateButton();
    if (button == nullptr) return nullptr;
    // Comes before activation, so that a button built from scratch, which starts inactive, is
    // fully wired when it goes live.
    button->Init(*this, data, data.Sprite);
    button->SetActive(true);
    _buttons.emplace_back(button);
    return button;
}

CollectedItemButton* CollectedItemsInventory::CreateButton() {
    Engine::Transform* parent = grid.Get();
    if (!itemButtonPrefab.empty()) {
        Engine::GameObject* copy = Engine::Templates::Instantiate(itemButtonPrefab, parent);
        if (copy == nullptr) return nullptr;
        if (auto* button = copy->GetComponent<CollectedItemButton>()) return button;
        Engine::Log::Error(itemButtonPrefab + " has no CollectedItemButton", this);
        // Without this the unusable copy would stay under the grid.
        Engine::Destroy(*copy);
        return nullptr;
    }
    Engine::GameObject& object = Engine::GameObject::CreateInactive("Item", parent);
    return &object.AddComponent<CollectedItemButton>();
}

void CollectedItemsInventory::RefreshGridsOf(const CollectedItemsContainer* container) {
    if (container == nullptr) return;
    // Reaches the other grids on the same container, which RemoveItem does not rebuild.
    for (CollectedItemsInventory* grid : Engine::World::FindObjectsOfType<CollectedItemsInventory>())
        if (grid->Container() == container) grid->Refresh();
}
}  // namespace Korvath::Vastrel::Inventory
