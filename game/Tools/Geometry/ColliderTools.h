#pragma once

#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Core/Transform.h"
#include "engine/Geometry/MeshData.h"
#include "engine/Physics/Collider.h"

namespace QuovarExtentions {

// Inside tests against one collider. Stateless; main thread.
struct ColliderTools {
    struct PointInCollider {
        // Decided on the collider's own shape (its triangles for a non-convex mesh), not by counting ray
        // crossings from a far point: that count breaks on rays through edges and far-away colliders.
        static bool IsInside(const Engine::Collider& collider, const glm::vec3& point);
        // Hits on the collider along the segment: each hit moves the origin 0.001 past it and casts again.
        static int Cast_Till(const glm::vec3& from, const glm::vec3& to, const Engine::Collider& collider);
    };
    struct PointsInCollider {
        static bool AllInside(const Engine::Collider& collider, const std::vector<glm::vec3>& points);
        // (some point inside, number of points outside)
        static std::pair<bool, int> SomeInside(const Engine::Collider& collider, const std::vector<glm::vec3>& points);
    };
    struct MeshInCollider {
        // A null or disabled collider answers false and logs.
        static bool Internal(const Engine::Collider* collider, const Engine::MeshData& mesh,
                             const Engine::Transform& transform);
        static std::pair<bool, int> PartlyInternal(const Engine::Collider* collider, const Engine::MeshData& mesh,
                                                   const Engine::Transform& transform);
    };
};
}  // namespace QuovarExtentions
