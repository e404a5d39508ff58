#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "game/Core/CompleteRock/CollectableItemHolder.h"
#include "game/View/Fossil/IFossilStatsLabel.h"

namespace View::Fossil {

// The fossil info panel: fills its labels, in the order set in the editor, from a fossil kind. The label
// list is built once (when the panel wakes or at its first update) and each label is initialised then.
class CleanedFossilInfo final : public Engine::Component {
public:
    void UpdateLabels(Core::Fossil::FossilStats& stats);
    int LabelCount() const { return static_cast<int>(_labels.size()); }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "CleanedFossilInfo"; }

protected:
    void Awake() override { BuildLabels(); }

private:
    void BuildLabels();

    std::vector<Engine::Ref<Engine::Component>> labelsObj;
    bool findInChildren = true;
    std::vector<Engine::Ref<IFossilStatsLabel>> _labels;
    bool _built = false;
};

// Shows the cleaned fossil in hand on the info panel, when it comes into the hand and when the held rock
// turns into it. Other items leave the panel as it is.
class CleanedFossilInfoHolder final : public Engine::Component {
public:
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "CleanedFossilInfoHolder"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(Core::CompleteRock::ICollectableItem* item);

    Engine::Ref<CleanedFossilInfo> info;
    Engine::Ref<Core::CompleteRock::CollectableItemHolder> _holder;
    Engine::ConnectionList _connections;
};
}  // namespace View::Fossil
