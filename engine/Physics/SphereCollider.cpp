/*
 * Builds a sphere collision shape from a radius and the object's scale; each setter stores its
 * value before calling ShapeChanged.
 */
#include "engine/Physics/SphereCollider.h"

#include <algorithm>

#include "engine/Data/Reflector.h"
#include "engine/Physics/Detail/PhysicsWorld.h"

namespace Engine {
void SphereCollider::SetCenter(const glm::vec3& center) {
    _center = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    _radius = std::max(radius, 0.0f);
    ShapeChanged();
}

std::shared_ptr<btCollisionShape> SphereCollider::BuildShape(const glm::vec3& scale) const {
    float grow = std::max(scale.x, std::max(scale.y, scale.z));
    // Radius 0.5 at scale (1, 3, 2) gives 1.5; the floor keeps a zero radius from giving a
    // zero-size shape.
    return std::make_shared<btSphereShape>(std::max(_radius * grow, 1e-6f));
}

void SphereCollider::Reflect(Reflector& reflector) {
    Collider::Reflect(reflector);
    reflector("center", _center)("radius", _radius);
}
}  // namespace Engine
