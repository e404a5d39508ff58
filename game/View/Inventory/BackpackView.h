#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "game/Core/CompleteRock/CollectableItemHolder.h"
#include "game/Core/Economics/Currency.h"
#include "game/View/Inventory/CollectedItemsInventory.h"
#include "game/View/UI/Dropdown/DropdownMenu.h"

namespace Korvath::UI::Backpack {
using Dropdown::DropdownMenuElement;
using Dropdown::DropdownMenuElementData;

// A source of entries for a grid item's menu; providers sit on the menu's object.
class IBackpackItemModifyer {
public:
    virtual ~IBackpackItemModifyer() = default;
    virtual std::vector<DropdownMenuElementData> GetElements() = 0;
};

// The item menu of a grid: a click on an item opens the dropdown at its button with the entries of every
// provider, in component order. The clicked item is remembered until the next click; its entry is found
// in the grid's container again whenever a provider acts, so an item that left meanwhile is not acted on.
class BackpackView final : public Engine::Component {
public:
    void OnItemClick(::Core::Inventory::CollectableItemInventoryData* data);
    // The container's entry of the item last clicked, or null once it has left the container.
    ::Core::Inventory::CollectableItemInventoryData* ClickedElement() const;
    Vastrel::Inventory::CollectedItemsInventory* Inventory() const { return _inventory.Get(); }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "BackpackView"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Vastrel::Inventory::CollectedItemsInventory> _inventory;
    Engine::Ref<Dropdown::DropdownMenu> _menu;
    glm::vec3 _menuOffcet{0};
    Engine::Ref<::Core::CompleteRock::ICollectableItem> _clickedElement;
    std::vector<Engine::Ref<IBackpackItemModifyer>> _modifyers;
    Engine::Connection _itemClicked;
};

// Drop: the clicked item leaves the container and is destroyed. Not offered for the item in hand.
class BackpackDropItem final : public Engine::Component, public IBackpackItemModifyer {
public:
    std::vector<DropdownMenuElementData> GetElements() override;
    void Drop(DropdownMenuElement* sender);

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "BackpackDropItem"; }

protected:
    void OnEnable() override;
    void OnDisable() override { _click.Disconnect(); }

private:
    BackpackView* View() const { return GetComponent<BackpackView>(); }

    DropdownMenuElementData _dropElement;
    Engine::Ref<Vastrel::Inventory::CollectedItemsInventory> _inventoryView;
    Engine::Connection _click;
};

// Examine: hands the clicked item to whoever takes items out of the container (the examination view),
// offered only while the hand is empty.
class ViewElement final : public Engine::Component, public IBackpackItemModifyer {
public:
    std::vector<DropdownMenuElementData> GetElements() override;
    void View();

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "ViewElement"; }

protected:
    void OnEnable() override;
    void OnDisable() override { _click.Disconnect(); }

private:
    DropdownMenuElementData _viewElement;
    Engine::Ref<BackpackView> _backpackView;
    Engine::Ref<::Core::CompleteRock::CollectableItemHolder> _holder;
    Engine::Connection _click;
};
}  // namespace Korvath::UI::Backpack

// Sell: a cleaned fossil for its price. The price is read before the find is destroyed, and paid only
// when the grid really removed it. Not offered for the item in hand.
class SellItem final : public Engine::Component, public Korvath::UI::Backpack::IBackpackItemModifyer {
public:
    std::vector<Korvath::UI::Backpack::DropdownMenuElementData> GetElements() override;
    void Sell();

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "SellItem"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Korvath::UI::Backpack::DropdownMenuElementData _sellElement;
    Engine::Ref<Core::Economics::Currency> _currency;
    Engine::Ref<Korvath::UI::Backpack::BackpackView> _backpackView;
    Engine::Connection _click;
};
