#pragma once

#include <glm/vec2.hpp>

#include "engine/Core/Component.h"

namespace Engine {

// Base of the 2D colliders: shapes in the world's x-y plane, placed by the object's Transform. Listed for
// Physics2D queries while active and enabled.
class Collider2D : public Component {
public:
    glm::vec2 GetOffset() const { return _offset; }
    void SetOffset(const glm::vec2& offset) { _offset = offset; }
    // Whether the world point (z ignored) lies inside or on the shape.
    virtual bool OverlapPoint(const glm::vec2& worldPoint) const = 0;

    void Reflect(Reflector& reflector) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec2 _offset{0};
};
}  // namespace Engine
