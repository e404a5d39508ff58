#include "libs/QuovarExtentions/Random/RandomRotate.h"

#include "engine/Core/Transform.h"

namespace QuovarExtentions::Random {
void RandomRotate::Start() {
    // Without an axis the rotation is left exactly as it is, not passed through Euler angles.
    if (!AnyAxis()) return;
    Engine::Transform& transform = GetTransform();
    transform.SetEulerAngles(DrawAxes(transform.GetEulerAngles()));
}
}  // namespace QuovarExtentions::Random
