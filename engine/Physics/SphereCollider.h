#pragma once

#include "engine/Physics/Collider.h"

namespace Engine {

// A sphere of `Radius` around `Center`; the radius grows with the largest axis of the object's scale.
class SphereCollider final : public Collider {
public:
    glm::vec3 GetCenter() const { return _center; }
    void SetCenter(const glm::vec3& center);
    float GetRadius() const { return _radius; }
    void SetRadius(float radius);

    void Reflect(Reflector& reflector) override;
    std::string_view TypeName() const override { return "SphereCollider"; }

protected:
    std::shared_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) const override;
    glm::vec3 ShapeCenter() const override { return _center; }

private:
    glm::vec3 _center{0};
    float _radius = 0.5f;
};
}  // namespace Engine
