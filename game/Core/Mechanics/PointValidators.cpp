/*
 * Projects a point through the camera and checks x, y or both against a band. Both limits are
 * inclusive: with a band of 0.25 to 0.75, a value of 0.75 passes and 0.8 fails.
 */
#include "game/Core/Mechanics/PointValidators.h"

#include "engine/Core/Transform.h"

namespace Korvath::Vastrel::Mechanics {
namespace {
bool Within(float value, float min, float max) {
    return min <= value && value <= max;
}
}  // namespace

bool ScreenPointValidatorX::IsValid(const Engine::Transform& point) const {
    if (!_camera) return false;
    return Within(_camera->WorldToViewportPoint(point.GetPosition()).x, _minWidth, _maxWidth);
}

bool ScreenPointValidatorY::IsValid(const Engine::Transform& point) const {
    if (!_camera) return false;
    return Within(_camera->WorldToViewportPoint(point.GetPosition()).y, _minWidth, _maxWidth);
}

bool ScreenPointValidatorXY::IsValid(const Engine::Transform& point) const {
    if (!_camera) return false;
    // One projection serves both axes; the depth in z plays no part.
    glm::vec3 viewport = _camera->WorldToViewportPoint(point.GetPosition());
    return Within(viewport.y, _minYWidth, _maxYWidth) && Within(viewport.x, _minXWidth, _maxXWidth);
}
}  // namespace Korvath::Vastrel::Mechanics
