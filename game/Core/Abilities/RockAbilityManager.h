#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Core/Abilities/Ability.h"
#include "game/Core/Abilities/RockAbilityStats.h"
#include "game/Core/CompleteRock/CollectableItemHolder.h"

namespace Core::Abilities {

// The scene's paid rock abilities: checks, payment and the AbilityUsed announcement. Abilities are made
// anew for every check and use and kept by nobody.
class RockAbilityManager final : public Engine::Component {
public:
    // The scene's manager, found on first use; one is made (named "RockAbilityManager", with no hand) only
    // when the scene has none, and that is logged, since its checks can never pass.
    static RockAbilityManager* Instance();

    bool CanUseAbility(RockAbilityStats& stats);
    bool UseAbility(RockAbilityStats& stats);
    bool UseAbility(RockAbilityEnum rockAbility);
    std::unique_ptr<Ability> CreateAbility(RockAbilityStats& stats, CompleteRock::IRock& rock);

    const std::vector<Engine::Ref<RockAbilityStats>>& Items() const { return _stoneAbilities; }
    Engine::Event<RockAbilityStats*>& AbilityUsed() { return _abilityUsed; }
    void SetHolder(CompleteRock::CollectableItemHolder* holder) { _holder = holder; }
    void SetAbilityStats(std::vector<Engine::Ref<RockAbilityStats>> stats) {
        abilityStats = std::move(stats);
    }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "RockAbilityManager"; }

protected:
    void OnDestroy() override;

private:
    CompleteRock::IRock* HeldRock();

    static Engine::Ref<RockAbilityManager>& InstanceRef();

    std::vector<Engine::Ref<RockAbilityStats>> abilityStats;
    Engine::Ref<CompleteRock::CollectableItemHolder> _holder;
    std::vector<Engine::Ref<RockAbilityStats>> _stoneAbilities;
    Engine::Event<RockAbilityStats*> _abilityUsed;
};
}  // namespace Core::Abilities

namespace Core::Abilities {
void RegisterTypes();
}
