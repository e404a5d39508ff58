#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Physics/CircleCollider2D.h"
#include "engine/Physics/Collider.h"
#include "game/Core/CompleteRock/ICollectableItem.h"

namespace Korvath::Vastrel::Stones {

// The tap target of a playable rock lying in a location. While it lies, the rock's pieces take no
// instrument taps. Picking it clears what belongs only to the lying rock: the listed objects, the
// impostor, the rock's own 3D collider, and the pick circle, so the circle carried to the hand never
// catches a later tap meant for something else.
class UsualRockSelector final : public Engine::Component, public ::Core::CompleteRock::IRockSelector {
public:
    void Init(const std::vector<Engine::GameObject*>& destroyOnConvert);
    ::Core::CompleteRock::IRock* Rock() const override;
    void CleanUp() override;

    std::string_view TypeName() const override { return "UsualRockSelector"; }

protected:
    void Awake() override;

private:
    mutable Engine::Ref<::Core::CompleteRock::IRock> _rock;
    Engine::Ref<Engine::Collider> _collider;
    Engine::Ref<Engine::CircleCollider2D> _circle;
    std::vector<Engine::Ref<Engine::GameObject>> _destroyOnConvert;
};
}  // namespace Korvath::Vastrel::Stones
