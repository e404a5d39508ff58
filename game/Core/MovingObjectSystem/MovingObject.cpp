#include "game/Core/MovingObjectSystem/MovingObject.h"

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"

namespace Core::MovingObjectSystem {
void MovingObject::Update() {
    Engine::SplineContainer* trajectory = _trajectory.Get();
    if (trajectory == nullptr) {
        // Editor data without a spline: say so once and leave the object where it is.
        if (!_reportedMissingTrajectory) Engine::Log::Error("MovingObject has no trajectory", this);
        _reportedMissingTrajectory = true;
        return;
    }
    // The position of this frame is the one for the parameter before its advance.
    GetTransform().SetPosition(trajectory->EvaluatePosition(_positionOnTrejectory));
    _positionOnTrejectory += Engine::Time::DeltaTime() * _moveSpeed * _direction.Value();
    if (_positionOnTrejectory >= 1) {
        _positionOnTrejectory = 1;
        _direction.SetValue(-_direction.Value());
    }
    if (_positionOnTrejectory <= 0) {
        _positionOnTrejectory = 0;
        _direction.SetValue(-_direction.Value());
    }
}
}  // namespace Core::MovingObjectSystem
