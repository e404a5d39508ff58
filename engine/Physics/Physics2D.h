#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/Physics/LayerMask.h"

namespace Engine {
class Collider2D;

// Queries over the enabled 2D colliders of every loaded scene. Pointers are borrows for the current call.
class Physics2D {
public:
    // The collider at the world point: of several, the one nearest the viewer (smallest z), then the one
    // enabled last, as it is drawn on top.
    static Collider2D* OverlapPoint(const glm::vec2& point, LayerMask mask = LayerMask::All());
    static std::vector<Collider2D*> OverlapPointAll(const glm::vec2& point, LayerMask mask = LayerMask::All());
};
}  // namespace Engine
