/*
 * Two ways to empty one container into another, both ending with a rebuild of the grids, which do
 * not follow their containers by themselves. Do leaves the move to the backpack and runs on its
 * button's click; Unload walks the entries itself and runs on a pointer click. Neither does
 * anything when a container reference is null.
 */
#include "game/View/Inventory/UnloadFromBackpack.h"

#include "engine/Data/Reflector.h"

namespace Korvath::Vastrel::Inventory {
void UnloadFromBackpack::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("storeHouse", storeHouse)("storeHouseUI", storeHouseUI)("button", button)("_backpack", _backpack);
}

void UnloadFromBackpack::OnEnable() {
    if (Engine::Button* b = button.Get()) _click = b->OnClick().AddListener([this] { Do(); });
}

void UnloadFromBackpack::OnDisable() {
    _click.Disconnect();
}

void UnloadFromBackpack::Do() {
    CollectedItemsContainer* backpack = _backpack.Get();
    CollectedItemsContainer* target = storeHouse.Get();
    if (backpack == nullptr || target == nullptr || backpack->Items().empty()) return;
    backpack->MoveAllToAnother(*target, true);
    // RefreshGridsOf reaches only active grids; this direct call does not depend on the storehouse
    // grid being active.
    if (CollectedItemsInventory* grid = storeHouseUI.Get()) grid->Refresh();
    CollectedItemsInventory::RefreshGridsOf(backpack);
    CollectedItemsInventory::RefreshGridsOf(target);
}
}  // namespace Korvath::Vastrel::Inventory

namespace Korvath::UI {
void UnloadButton::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_unloadedInventory", _unloadedInventory)("_loadedInventory", _loadedInventory);
}

void UnloadButton::Unload() {
    auto* source = _unloadedInventory.Get();
    auto* target = _loadedInventory.Get();
    if (source == nullptr || target == nullptr) return;
    for (::Core::Inventory::CollectableItemInventoryData* entry : source->Items()) {
        ::Core::CompleteRock::ICollectableItem* item = entry->Item();
        // The entry leaves the source only once the target has accepted the item. If the second of
        // three is refused, the first and third still move.
        if (item != nullptr && target->Add(*item)) source->Unload(*entry);
    }
    Vastrel::Inventory::CollectedItemsInventory::RefreshGridsOf(source);
    Vastrel::Inventory::CollectedItemsInventory::RefreshGridsOf(target);
}
}  // namespace Korvath::UI
