#pragma once

#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "game/Core/CompleteRock/ICollectableItem.h"
#include "game/Core/StateMachineSystem/StateMashine.h"

namespace Korvath::Vastrel::Stones {

// Sets the dig level's named screen states on the StateMashine beside it: "SearchItem" for an empty hand,
// "StoneSelected" for a rock in hand, "ItemSelected" for a find in hand.
class GameLevelStateMachine final : public Engine::Component {
public:
    void SetState(Core::CompleteRock::ICollectableItem* item);
    void ItemSelected();
    void DefaultState();

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "GameLevelStateMachine"; }

    std::string searchItem = "SearchItem";
    std::string stoneSelected = "StoneSelected";
    std::string itemSelected = "ItemSelected";

protected:
    void Awake() override;

private:
    void Set(const std::string& name);

    Engine::Ref<StateMachineSystem::StateMashine> _stateMashine;
};
}  // namespace Korvath::Vastrel::Stones
