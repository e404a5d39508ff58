#pragma once

#include "engine/Physics/Collider.h"

namespace Engine {

// A box of `Size` around `Center` (object space), scaled with the object.
class BoxCollider final : public Collider {
public:
    glm::vec3 GetCenter() const { return _center; }
    void SetCenter(const glm::vec3& center);
    glm::vec3 GetSize() const { return _size; }
    void SetSize(const glm::vec3& size);

    void Reflect(Reflector& reflector) override;
    std::string_view TypeName() const override { return "BoxCollider"; }

protected:
    std::shared_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) const override;
    glm::vec3 ShapeCenter() const override { return _center; }

private:
    glm::vec3 _center{0};
    glm::vec3 _size{1};
};
}  // namespace Engine
