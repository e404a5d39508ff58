/*
 * Fills and opens the dropdown menu of a clicked inventory item and carries out the entries for
 * dropping, examining and selling it. OnItemClick remembers the item and collects entries from the
 * providers found in Awake; each provider decides in GetElements whether it has one for that item,
 * and listens to the click of its own stored element. Once clicked, the provider asks BackpackView
 * for the container's entry again and acts through the grid or its container. The remembered item
 * is the state they share, so a provider acts on whichever item was clicked last.
 */
#include "game/View/Inventory/BackpackView.h"

#include "engine/Core/GameObject.h"
#include "engine/Data/Reflector.h"
#include "game/Core/StoneGeneration/RockItems.h"

namespace Korvath::UI::Backpack {
using ::Core::Inventory::CollectableItemInventoryData;

void BackpackView::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_inventory", _inventory)("_menu", _menu)("_menuOffcet", _menuOffcet);
}

void BackpackView::Awake() {
    // Gathered once, so a provider added to the object after this contributes nothing to the menu.
    for (IBackpackItemModifyer* modifyer : GetGameObject().GetComponents<IBackpackItemModifyer>())
        _modifyers.emplace_back(modifyer);
}

void BackpackView::OnEnable() {
    if (auto* grid = _inventory.Get())
        _itemClicked = grid->ItemClicked().AddListener(
            [this](CollectableItemInventoryData* data) { OnItemClick(data); });
}

void BackpackView::OnDisable() {
    _itemClicked.Disconnect();
}

CollectableItemInventoryData* BackpackView::ClickedElement() const {
    auto* grid = _inventory.Get();
    auto* item = _clickedElement.Get();
    auto* container = grid != nullptr ? grid->Container() : nullptr;
    return container != nullptr && item != nullptr ? container->Find(*item) : nullptr;
}

void BackpackView::OnItemClick(CollectableItemInventoryData* data) {
    // Has to be set before the providers are asked, because they read it through ClickedElement. A
    // null click clears it and opens no menu.
    _clickedElement = data != nullptr ? data->Item() : nullptr;
    std::vector<DropdownMenuElementData> elements;
    for (const Engine::Ref<IBackpackItemModifyer>& modifyer : _modifyers)
        if (IBackpackItemModifyer* m = modifyer.Get())
            for (DropdownMenuElementData& element : m->GetElements()) elements.push_back(std::move(element));
    Dropdown::DropdownMenu* menu = _menu.Get();
    if (menu == nullptr || data == nullptr) return;
    glm::vec3 position = _menuOffcet;
    // Sender is the grid button that shows the item; without one, the menu opens at the bare
    // offset.
    if (auto* sender = dynamic_cast<Engine::Component*>(data->Sender.Get()))
        position += sender->GetTransform().GetPosition();
    menu->Show(elements, position);
}

void BackpackDropItem::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_dropElement", _dropElement)("_inventoryView", _inventoryView);
}

void BackpackDropItem::OnEnable() {
    _click = _dropElement.Clicked->AddListener([this](DropdownMenuElement* sender) { Drop(sender); });
}

std::vector<DropdownMenuElementData> BackpackDropItem::GetElements() {
    BackpackView* view = View();
    auto* grid = _inventoryView.Get();
    CollectableItemInventoryData* entry = view != nullptr ? view->ClickedElement() : nullptr;
    if (entry == nullptr || grid == nullptr || !grid->CanRemove(*entry)) return {};
    return {_dropElement};
}

void BackpackDropItem::Drop(DropdownMenuElement*) {
    BackpackView* view = View();
    if (auto* grid = _inventoryView.Get(); grid != nullptr && view != nullptr)
        grid->RemoveItem(view->ClickedElement());
}

void ViewElement::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_viewElement", _viewElement)("_backpackView", _backpackView)("_holder", _holder);
}

void ViewElement::OnEnable() {
    _click = _viewElement.Clicked->AddListener([this](DropdownMenuElement*) { View(); });
}

std::vector<DropdownMenuElementData> ViewElement::GetElements() {
    auto* holder = _holder.Get();
    // Without a holder the entry is withheld, whereas the grid's CanRemove treats a missing holder
    // as an empty hand.
    if (holder == nullptr || holder->Current() != nullptr) return {};
    return {_viewElement};
}

void ViewElement::View() {
    BackpackView* view = _backpackView.Get();
    CollectableItemInventoryData* entry = view != nullptr ? view->ClickedElement() : nullptr;
    auto* grid = view != nullptr ? view->Inventory() : nullptr;
    // Nothing is removed here; the container is told of the selection.
    if (entry != nullptr && grid != nullptr && grid->Container() != nullptr)
        grid->Container()->InvokeItemSelected(*entry);
}
}  // namespace Korvath::UI::Backpack

using Korvath::UI::Backpack::DropdownMenuElementData;

void SellItem::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_sellElement", _sellElement)("_currency", _currency)("_backpackView", _backpackView);
}

void SellItem::OnEnable() {
    // GetElements copies the stored element, so the flag travels into the entries it builds.
    _sellElement.Interacteble = true;
    _click =
        _sellElement.Clicked->AddListener([this](Korvath::UI::Dropdown::DropdownMenuElement*) { Sell(); });
}

void SellItem::OnDisable() {
    _click.Disconnect();
    _sellElement.Interacteble = false;
}

std::vector<DropdownMenuElementData> SellItem::GetElements() {
    auto* view = _backpackView.Get();
    auto* entry = view != nullptr ? view->ClickedElement() : nullptr;
    auto* fossil =
        entry != nullptr ? dynamic_cast<Core::CompleteRock::CleanedFossil*>(entry->Item()) : nullptr;
    if (fossil == nullptr || fossil->Stats() == nullptr) return {};
    // view and entry need no null check of their own here, since a fossil can be found only
    // through both.
    if (view->Inventory() == nullptr || !view->Inventory()->CanRemove(*entry)) return {};
    // A copy takes the price, so the stored element keeps no cost from an earlier item.
    DropdownMenuElementData element = _sellElement;
    element.ViewTextArguments = {fossil->Stats()->SoldCost()};
    return {element};
}

void SellItem::Sell() {
    auto* view = _backpackView.Get();
    auto* entry = view != nullptr ? view->ClickedElement() : nullptr;
    auto* fossil =
        entry != nullptr ? dynamic_cast<Core::CompleteRock::CleanedFossil*>(entry->Item()) : nullptr;
    auto* grid = view != nullptr ? view->Inventory() : nullptr;
    if (fossil == nullptr || fossil->Stats() == nullptr || grid == nullptr) return;
    // Read while the find is whole; it is destroyed by the removal.
    float price = fossil->Stats()->SoldCost();
    // This reference shows after the removal whether the fossil still exists; the raw fossil and
    // entry pointers are not used past that point.
    Engine::Ref<Engine::Component> find(fossil);
    if (!grid->RemoveItem(entry)) return;
    if (auto* currency = _currency.Get()) currency->SetValue(currency->Value() + price);
    if (auto* left = find.Get()) Engine::Destroy(*left);
}
