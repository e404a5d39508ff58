#include "engine/Physics/BoxCollider.h"

#include "engine/Data/Reflector.h"
#include "engine/Physics/Detail/PhysicsWorld.h"

namespace Engine {
void BoxCollider::SetCenter(const glm::vec3& center) {
    _center = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const glm::vec3& size) {
    _size = glm::abs(size);
    ShapeChanged();
}

std::shared_ptr<btCollisionShape> BoxCollider::BuildShape(const glm::vec3& scale) const {
    glm::vec3 half = glm::max(_size * scale * 0.5f, glm::vec3(1e-6f));
    auto shape = std::make_shared<btBoxShape>(PhysicsDetail::ToBt(half));
    // Bullet keeps the margin inside a box, so a thin box needs a thinner one.
    shape->setMargin(std::min(0.04f, std::min(half.x, std::min(half.y, half.z)) * 0.5f));
    return shape;
}

void BoxCollider::Reflect(Reflector& reflector) {
    Collider::Reflect(reflector);
    reflector("center", _center)("size", _size);
}
}  // namespace Engine
