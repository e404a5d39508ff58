/*
 * Finds the health of the fossil inside a rock and keeps at most one connection to its change
 * event.
 */
#include "game/View/Fossil/HeldFossil.h"

#include "game/Core/Fossil/FossilCore.h"
#include "game/Core/StoneGeneration/RockItems.h"

namespace View::Fossil {

Core::Health::IHP* FossilHealthOf(Core::CompleteRock::ICollectableItem* item) {
    auto* rock = dynamic_cast<Core::CompleteRock::SedimentaryRock*>(item);
    if (rock == nullptr) return nullptr;
    Core::Fossil::FossilCore* core = rock->Fossil().Core();
    return core != nullptr ? &core->Health() : nullptr;
}

void HeldFossilFollower::Follow(Core::CompleteRock::ICollectableItem* item) {
    // Comes first, so an item without a fossil also ends the old connection instead of leaving it
    // in place.
    Stop();
    if (Core::Health::IHP* health = FossilHealthOf(item)) _connection = health->HealthChanged().Add(_handler);
}
}  // namespace View::Fossil
