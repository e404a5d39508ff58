/*
 * Clamps the capsule's settings in the setters and turns them, with the object's scale, into a
 * Bullet capsule along the chosen axis. Each setter ends in ShapeChanged, so a collider already in
 * a world is rebuilt at once.
 */
#include "engine/Physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/Data/Reflector.h"
#include "engine/Physics/Detail/PhysicsWorld.h"

namespace Engine {
void CapsuleCollider::SetCenter(const glm::vec3& center) {
    _center = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = std::max(radius, 0.0f);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = std::max(height, 0.0f);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    _direction = std::clamp(axis, 0, 2);
    ShapeChanged();
}

// The radius follows the larger scale across the axis, the length the scale along it. Defaults
// with scale (2, 1, 1): radius = 0.5 * 2 = 1, halfStraight = max(2 * 1 * 0.5 - 1, 0) = 0, so a
// sphere.
void CapsuleCollider::Extents(const glm::vec3& scale, float& radius, float& halfStraight) const {
    float axisScale = scale[_direction];
    float across = std::max(scale[(_direction + 1) % 3], scale[(_direction + 2) % 3]);
    radius = std::max(_radius * across, 1e-6f);
    // A capsule shorter than its two caps is a sphere.
    halfStraight = std::max(_height * axisScale * 0.5f - radius, 0.0f);
}

std::shared_ptr<btCollisionShape> CapsuleCollider::BuildShape(const glm::vec3& scale) const {
    float radius = 0, halfStraight = 0;
    Extents(scale, radius, halfStraight);
    // Bullet's capsule height is the straight part without the caps, hence halfStraight * 2.
    switch (_direction) {
        case 0: return std::make_shared<btCapsuleShapeX>(radius, halfStraight * 2);
        case 2: return std::make_shared<btCapsuleShapeZ>(radius, halfStraight * 2);
        default: return std::make_shared<btCapsuleShape>(radius, halfStraight * 2);
    }
}

void CapsuleCollider::Reflect(Reflector& reflector) {
    Collider::Reflect(reflector);
    reflector("center", _center)("radius", _radius)("height", _height)("direction", _direction);
}
}  // namespace Engine
