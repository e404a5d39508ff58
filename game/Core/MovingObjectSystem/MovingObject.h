#pragma once

#include "engine/Animation/Spline.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Data/Reflector.h"
#include "libs/QuovarExtentions/ReactiveVariable.h"

namespace Core::MovingObjectSystem {

// Moves its object back and forth along _trajectory, _moveSpeed of the spline's parameter per second,
// turning round at each end.
class MovingObject : public Engine::Component {
public:
    // 1 while moving towards the spline's end, -1 on the way back.
    float Direction() const { return _direction.Value(); }
    // Raised with the new direction at each turn.
    Engine::Event<float>& DirectionChanged() { return _direction.Changed(); }

    std::string_view TypeName() const override { return "MovingObject"; }

    void Reflect(Engine::Reflector& r) override {
        Component::Reflect(r);
        r("_moveSpeed", _moveSpeed)("_trajectory", _trajectory);
    }

protected:
    void Update() override;

private:
    float _moveSpeed = 0.05f;
    Engine::Ref<Engine::SplineContainer> _trajectory;
    QuovarExtentions::ReactiveVariable<float> _direction{1.0f};
    float _positionOnTrejectory = 0;
    bool _reportedMissingTrajectory = false;
};
}  // namespace Core::MovingObjectSystem
