/*
 * Fills a localized text with the sell price of the cleaned fossil in hand, read once at each
 * enable.
 */
#include "game/View/Fossil/SellFossilLabel.h"

#include "engine/Data/Reflector.h"
#include "game/Core/StoneGeneration/RockItems.h"

namespace View::Fossil {
void SellFossilLabel::Reflect(Engine::Reflector& r) {
    LocalizedStringLabel::Reflect(r);
    r("_holder", _holder);
}

void SellFossilLabel::OnEnable() {
    LocalizedStringLabel::OnEnable();
    Core::CompleteRock::CollectableItemHolder* holder = _holder.Get();
    auto* fossil =
        holder != nullptr ? dynamic_cast<Core::CompleteRock::CleanedFossil*>(holder->Current()) : nullptr;
    // An empty hand and an item of another kind both arrive here as null.
    if (fossil == nullptr || fossil->Stats() == nullptr) return;
    SetArguments({fossil->Stats()->SoldCost()});
}
}  // namespace View::Fossil
