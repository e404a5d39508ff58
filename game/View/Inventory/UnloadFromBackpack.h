#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Button.h"
#include "engine/UI/EventSystem.h"
#include "game/View/Inventory/CollectedItemsInventory.h"

namespace Korvath::Vastrel::Inventory {

// "All to the storehouse": moves the backpack's items by ascending priority until the storehouse refuses
// one, then rebuilds the grids of both containers, so neither keeps a button for an item that moved.
class UnloadFromBackpack final : public Engine::Component {
public:
    void Do();

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "UnloadFromBackpack"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<CollectedItemsContainer> storeHouse;
    Engine::Ref<CollectedItemsInventory> storeHouseUI;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<CollectedItemsContainer> _backpack;
    Engine::Connection _click;
};
}  // namespace Korvath::Vastrel::Inventory

namespace Korvath::UI {

// Moves every item of one container that the other accepts, in entry order, past refusals; the refused
// ones stay. Both containers' grids are rebuilt afterwards.
class UnloadButton final : public Engine::Component, public Engine::IPointerClickHandler {
public:
    void Unload();
    void OnPointerClick(Engine::PointerEventData&) override { Unload(); }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "UnloadButton"; }

private:
    Engine::Ref<::Core::Inventory::CollectedItemsContainer> _unloadedInventory;
    Engine::Ref<::Core::Inventory::CollectedItemsContainer> _loadedInventory;
};
}  // namespace Korvath::UI
