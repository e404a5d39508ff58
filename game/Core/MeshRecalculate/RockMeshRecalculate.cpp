/*
 * Passes word of a used instrument or ability on to the piece watcher of the rock currently held.
 * Both listener components subscribe when enabled and answer each event by calling
 * StoneDamageFinished, ignoring the event's data. That method looks the rock up afresh on each
 * call, so changing the held item needs no new subscription.
 */
#include "game/Core/MeshRecalculate/RockMeshRecalculate.h"

#include "engine/Data/Reflector.h"
#include "engine/Data/TypeRegistry.h"
#include "game/Core/Stone/StoneLinks.h"

namespace Core::MeshRecalculate {

void RockMeshRecalculate::StoneDamageFinished() {
    CompleteRock::CollectableItemHolder* holder = _itemHolder.Get();
    if (holder == nullptr) return;
    // The held item may be something other than a rock; the cast then yields null and nothing is
    // recalculated. A null item gives the same result.
    if (auto* rock = dynamic_cast<CompleteRock::IRock*>(holder->Current()))
        rock->Stone().PiecesWatcher().NeedRecalculate();
}

void RockMeshRecalculate::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_itemHolder", _itemHolder);
}

void InstrumentRecalculate::OnEnable() {
    // Without a box there is nothing to subscribe to, and the component stays idle until it is
    // next enabled.
    if (FossilInstruments::FossilInstrumentBox* box = _instrumentBox.Get())
        _connection = box->InstrumentUsed().Add(
            [this](const FossilInstruments::InstrumentUsedData& data) { OnInstrumentUse(data); });
}

void InstrumentRecalculate::OnInstrumentUse(const FossilInstruments::InstrumentUsedData&) {
    if (RockMeshRecalculate* recalculate = _recalculate.Get()) recalculate->StoneDamageFinished();
}

void InstrumentRecalculate::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_instrumentBox", _instrumentBox)("_recalculate", _recalculate);
}

void AbilityRecalculate::OnEnable() {
    if (Abilities::RockAbilityManager* manager = _abilityManager.Get())
        _connection =
            manager->AbilityUsed().Add([this](Abilities::RockAbilityStats* stats) { OnAbilityUse(stats); });
}

void AbilityRecalculate::OnAbilityUse(Abilities::RockAbilityStats*) {
    if (RockMeshRecalculate* recalculate = _recalculate.Get()) recalculate->StoneDamageFinished();
}

void AbilityRecalculate::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_abilityManager", _abilityManager)("_recalculate", _recalculate);
}

void RegisterTypes() {
    // Registering the method by name lets it be found from its string, besides the direct calls
    // above.
    Engine::TypeRegistry::Component<RockMeshRecalculate>("RockMeshRecalculate")
        .Method("StoneDamageFinished", &RockMeshRecalculate::StoneDamageFinished);
    Engine::TypeRegistry::Component<InstrumentRecalculate>("InstrumentRecalculate");
    Engine::TypeRegistry::Component<AbilityRecalculate>("AbilityRecalculate");
}
}  // namespace Core::MeshRecalculate
