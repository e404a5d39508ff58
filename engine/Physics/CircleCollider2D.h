#pragma once

#include "engine/Physics/Collider2D.h"

namespace Engine {

// A circle of `Radius` around the offset; the radius grows with the larger of the object's x and y scale.
class CircleCollider2D final : public Collider2D {
public:
    float GetRadius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius < 0 ? 0 : radius; }
    bool OverlapPoint(const glm::vec2& worldPoint) const override;

    void Reflect(Reflector& reflector) override;
    std::string_view TypeName() const override { return "CircleCollider2D"; }

private:
    float _radius = 0.5f;
};
}  // namespace Engine
