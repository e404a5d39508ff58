/*
 * Redraws the chosen axes of the current local scale once at start; the other axes keep their
 * values.
 */
#include "libs/QuovarExtentions/Random/RandomScale.h"

#include "engine/Core/Transform.h"

namespace QuovarExtentions::Random {
void RandomScale::Start() {
    Engine::Transform& transform = GetTransform();
    transform.SetLocalScale(DrawAxes(transform.GetLocalScale()));
}
}  // namespace QuovarExtentions::Random
