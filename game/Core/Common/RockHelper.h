#pragma once

#include <memory>
#include <vector>

#include "game/Core/Common/UsualRockSelector.h"
#include "game/Core/CompleteRock/ICollectableItem.h"
#include "game/Core/Icons/RockMimics.h"
#include "game/Core/StoneGeneration/RandomRockData.h"

namespace Core::Common {

// Makes lying rocks pickable: a 2D circle the tap is tested against, in the rock object's own units, and
// the selector that yields the rock; and gives a rock its impostor.
class RockHelper {
public:
    static constexpr float COLLIDER_RADIOUS = 2.4f;

    static Korvath::Vastrel::Stones::UsualRockSelector* AddSelector(CompleteRock::IRock& rock);
    // The converter is shared by the location's previews and must outlive them.
    static CompleteRock::NotReadyRockSelector* AddSelector(
        CompleteRock::NotReadyRock& rock, std::shared_ptr<CompleteRock::NotReadyRockConverter> converter);
    static void AddSelector(const std::vector<CompleteRock::IRock*>& rocks);
    // The impostor already on the rock's object, else a new one.
    static View::Rock::RockMimics* AddMimics(CompleteRock::IRock& rock);
    static View::Rock::RockMimics* AddMimics(CompleteRock::NotReadyRock& rock);
};
}  // namespace Core::Common
