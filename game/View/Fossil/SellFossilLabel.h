#pragma once

#include "engine/Core/Ref.h"
#include "game/Core/CompleteRock/CollectableItemHolder.h"
#include "game/Localization/UI/LocalizedStringLabel.h"

namespace View::Fossil {

// The sell price of the cleaned fossil in hand, set when the label is switched on; with anything else in
// hand the label keeps its text.
class SellFossilLabel final : public Korvath::Localization::UI::LocalizedStringLabel {
public:
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "SellFossilLabel"; }

protected:
    void OnEnable() override;

private:
    Engine::Ref<Core::CompleteRock::CollectableItemHolder> _holder;
};
}  // namespace View::Fossil
