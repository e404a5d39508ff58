/*
 * Keeps a location's rocks in two typed lists, so that readers need no casts of their own. Init
 * fills both, and until it runs the accessors return empty lists.
 */
#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "game/Core/CompleteRock/ICollectableItem.h"
#include "game/Core/StoneGeneration/RockItems.h"

namespace Korvath::Vastrel::Start {

// The location's ready rocks, sorted into those with a fossil and the empty ones.
class LocationInfo final : public Engine::Component, public ::Core::CompleteRock::IRockInit {
public:
    Engine::GameObject& GetGameObject() const override { return Component::GetGameObject(); }
    void Init(const std::vector<::Core::CompleteRock::IRock*>& rocks) override;

    // Returns the member itself, not a copy: a later Init can grow the vector and invalidate
    // iterators a caller still holds.
    const std::vector<Engine::Ref<::Core::CompleteRock::SedimentaryRock>>& SedimentaryRocks() const {
        return sedimentaryRocks;
    }
    const std::vector<Engine::Ref<::Core::CompleteRock::EmptyRock>>& EmptyRocks() const { return emptyRocks; }

    std::string_view TypeName() const override { return "LocationInfo"; }

private:
    std::vector<Engine::Ref<::Core::CompleteRock::SedimentaryRock>> sedimentaryRocks;
    std::vector<Engine::Ref<::Core::CompleteRock::EmptyRock>> emptyRocks;
};
}  // namespace Korvath::Vastrel::Start
