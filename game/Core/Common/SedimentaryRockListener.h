#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/EditorEvent.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"
#include "game/Core/Abilities/RockAbilityManager.h"
#include "game/Core/CompleteRock/CollectableItemHolder.h"
#include "game/Core/FossilInstruments/FossilInstrumentInteract.h"
#include "game/Core/Health/IHP.h"
#include "game/Core/Inventory/CollectedItemsContainer.h"
#include "game/Core/StoneGeneration/RockItems.h"

namespace Core::Common {

// The dig level's judge of the rock in hand: a rock with no stone left becomes its cleaned fossil in the
// hand (FossilCleaned) or, when empty, is discarded and destroyed (StoneCleaned); a dead fossil is
// FossilCrushed and marks the hand crushed. Connected to a held rock from its CurrentSet or CurrentUpdated
// to its replacement or discard; the connections end with this component's disable.
class SedimentaryRockListener final : public Engine::Component {
public:
    // Gives the hand; when active, connects at once (after dropping any earlier connection).
    void Init(CompleteRock::CollectableItemHolder& holder);

    // The take button: stores the item in hand, and empties the hand only when the backpack took it. A
    // crushed rock is refused (its record would bring back a fossil that can no longer be cleaned).
    void TakeToInventory();
    // "Throw away": empties the hand and destroys what it held.
    void DestroyCurrent();
    void InvokeInstantCrush();

    void Subscribe(CompleteRock::ICollectableItem* item);
    void Unsubscribe(CompleteRock::ICollectableItem* item);
    void UnsubscribeFromOld(CompleteRock::ICollectableItem* oldOne, CompleteRock::ICollectableItem* newOne);
    void CheckAbility(Abilities::RockAbilityStats* ability);
    void RestoreFossil(Abilities::RockAbilityStats* paid = nullptr);
    void InvokeFossilCrushed(Health::IHP* hp);
    void OnStoneClean();

    Engine::EditorEvent<>& FossilCleaned() { return fossilCleaned; }
    Engine::EditorEvent<>& StoneCleaned() { return stoneCleaned; }
    Engine::EditorEvent<>& FossilCrushed() { return fossilCrushed; }

    void SetPoint(Engine::Transform* transform) { point = transform; }
    void SetInstrumentBox(FossilInstruments::FossilInstrumentInteract* box) { instrumentBox = box; }
    void SetCollectedItems(Inventory::CollectedItemsContainer* container) { _collectedItems = container; }
    void SetAbilityManager(Abilities::RockAbilityManager* manager) { _rockAbilityManager = manager; }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "SedimentaryRockListener"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Connect();
    void Place(Engine::Component& item);

    Engine::Ref<FossilInstruments::FossilInstrumentInteract> instrumentBox;
    Engine::Ref<Inventory::CollectedItemsContainer> _collectedItems;
    Engine::Ref<CompleteRock::CollectableItemHolder> _holder;
    Engine::Ref<Engine::Transform> point;
    Engine::EditorEvent<> fossilCrushed;
    Engine::EditorEvent<> fossilCleaned;
    Engine::EditorEvent<> stoneCleaned;
    // The scene's ability manager: the editor's, else the scene's one found when first enabled, so the
    // buttons and this listener hear the same manager.
    Engine::Ref<Abilities::RockAbilityManager> _rockAbilityManager;
    Engine::ConnectionList _holderConnections;
    Engine::Connection _cleanWatch;
    Engine::Connection _crushWatch;
};

void RegisterTypes();
}  // namespace Core::Common
