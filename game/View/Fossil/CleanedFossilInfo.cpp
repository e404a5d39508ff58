/*
 * Fills a list of labels with one fossil kind's stats and feeds them from the item in hand. The
 * holder component listens while it is enabled, narrows the item to a cleaned fossil and passes
 * its stats to the panel, which makes sure its label list is built before using it.
 */
#include "game/View/Fossil/CleanedFossilInfo.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Data/Reflector.h"
#include "game/Core/StoneGeneration/RockItems.h"

namespace View::Fossil {
void CleanedFossilInfo::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("labelsObj", labelsObj)("findInChildren", findInChildren);
}

void CleanedFossilInfo::BuildLabels() {
    if (_built) return;
    // Set before the work, so a bad entry is reported once and not at every update.
    _built = true;
    for (const Engine::Ref<Engine::Component>& entry : labelsObj) {
        auto* label = dynamic_cast<IFossilStatsLabel*>(entry.Get());
        if (label == nullptr) {
            Engine::Log::Error(
                GetGameObject().GetName() + ": an entry of labelsObj is not a fossil stats label", this);
            continue;
        }
        _labels.emplace_back(label);
    }
    for (const Engine::Ref<IFossilStatsLabel>& label : _labels)
        if (IFossilStatsLabel* l = label.Get()) l->Init();
}

void CleanedFossilInfo::UpdateLabels(Core::Fossil::FossilStats& stats) {
    // An update may come before the panel's Awake, so the list is built here if need be.
    BuildLabels();
    for (const Engine::Ref<IFossilStatsLabel>& label : _labels)
        if (IFossilStatsLabel* l = label.Get()) l->UpdateLabel(stats);
}

void CleanedFossilInfoHolder::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("info", info)("_holder", _holder);
}

void CleanedFossilInfoHolder::OnEnable() {
    Core::CompleteRock::CollectableItemHolder* holder = _holder.Get();
    if (holder == nullptr) return;
    _connections +=
        holder->CurrentSet().Add([this](Core::CompleteRock::ICollectableItem* item) { Show(item); });
    _connections +=
        holder->CurrentUpdated().Add([this](Core::CompleteRock::ICollectableItem*,
                                            Core::CompleteRock::ICollectableItem* item) { Show(item); });
    // Covers an item that came into the hand while this component was disabled and not listening.
    Show(holder->Current());
}

void CleanedFossilInfoHolder::OnDisable() {
    _connections.Clear();
}

void CleanedFossilInfoHolder::Show(Core::CompleteRock::ICollectableItem* item) {
    auto* fossil = dynamic_cast<Core::CompleteRock::CleanedFossil*>(item);
    CleanedFossilInfo* panel = info.Get();
    // The cast gives null for a null item as well as for another kind, so an empty hand ends here
    // too.
    if (fossil == nullptr || panel == nullptr || fossil->Stats() == nullptr) return;
    panel->UpdateLabels(*fossil->Stats());
}
}  // namespace View::Fossil
