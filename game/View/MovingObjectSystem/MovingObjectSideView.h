#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"
#include "game/Core/MovingObjectSystem/MovingObject.h"

namespace View::MovingObjectSystem {

// Turns a moving object's picture to face its way: each turn sets the view root's local scale to
// (direction, 1, 1), so the way back is mirrored.
class MovingObjectSideView final : public Engine::Component {
public:
    void DirectionChanged(float value);

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "MovingObjectSideView"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Core::MovingObjectSystem::MovingObject> _movingObject;
    Engine::Ref<Engine::Transform> _viewRoot;
};
}  // namespace View::MovingObjectSystem
