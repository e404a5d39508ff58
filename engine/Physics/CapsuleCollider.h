#pragma once

#include "engine/Physics/Collider.h"

namespace Engine {

// A capsule along the object's `Direction` axis (0 = x, 1 = y, 2 = z): `Height` end to end, caps included.
class CapsuleCollider final : public Collider {
public:
    glm::vec3 GetCenter() const { return _center; }
    void SetCenter(const glm::vec3& center);
    float GetRadius() const { return _radius; }
    void SetRadius(float radius);
    float GetHeight() const { return _height; }
    void SetHeight(float height);
    int GetDirection() const { return _direction; }
    void SetDirection(int axis);

    void Reflect(Reflector& reflector) override;
    std::string_view TypeName() const override { return "CapsuleCollider"; }

protected:
    std::shared_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) const override;
    glm::vec3 ShapeCenter() const override { return _center; }

private:
    // Radius and half the straight part, in world units.
    void Extents(const glm::vec3& scale, float& radius, float& halfStraight) const;
    glm::vec3 _center{0};
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};
}  // namespace Engine
