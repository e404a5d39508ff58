/*
 * Tells whether points or whole meshes lie inside a collider, and counts hits along a segment. The
 * mesh tests first turn away a missing or disabled collider, then bring the vertices into world
 * space and pass them to the point-list tests, which ask the collider about one point at a time.
 * Only vertices are tested; the edges and faces between them play no part.
 */
#include "game/Tools/Geometry/ColliderTools.h"

#include <glm/geometric.hpp>

#include "engine/Core/Log.h"
#include "engine/Physics/Physics.h"

namespace QuovarExtentions {
namespace {
std::vector<glm::vec3> WorldVertices(const Engine::MeshData& mesh, const Engine::Transform& transform) {
    std::vector<glm::vec3> points;
    points.reserve(mesh.Positions.size());
    for (const glm::vec3& p : mesh.Positions) points.push_back(transform.TransformPoint(p));
    return points;
}

// Logs and answers no for a missing or disabled collider; `nullAsInfo` picks the level of the null case.
bool Usable(const Engine::Collider* collider, bool nullAsInfo) {
    // Null has to be ruled out first, as the next test calls a method on the collider.
    if (collider == nullptr) {
        if (nullAsInfo)
            Engine::Log::Info("Collider is null!");
        else
            Engine::Log::Warning("Collider is null!");
        return false;
    }
    if (!collider->IsActiveAndEnabled()) {
        Engine::Log::Warning("Collider disabled!", collider);
        return false;
    }
    return true;
}
}  // namespace

bool ColliderTools::PointInCollider::IsInside(const Engine::Collider& collider, const glm::vec3& point) {
    return collider.ContainsPoint(point);
}

int ColliderTools::PointInCollider::Cast_Till(const glm::vec3& from, const glm::vec3& to,
                                               const Engine::Collider& collider) {
    float remaining = glm::distance(from, to);
    // Ends closer than 0.00001 count as one point: the direction becomes zero, which avoids
    // dividing by almost nothing, and the result is 0.
    glm::vec3 direction = remaining < 0.00001f ? glm::vec3(0) : (to - from) / remaining;
    if (direction == glm::vec3(0)) return 0;
    int count = 0;
    glm::vec3 origin = from;
    // Each pass moves at least 0.001 forward, so the loop ends.
    while (auto hit = collider.Raycast(Engine::Ray(origin, direction), remaining)) {
        ++count;
        // The step keeps the next ray from finding the same surface point again. Going along x
        // from 0 to 10 with hits at 3 and 7, the origin moves from 0 to 3.001 to 7.001 and the
        // count is 2.
        origin = hit->point + 0.001f * direction;
        remaining = glm::distance(origin, to);
        // A hit within 0.001 of the end puts the origin past it. The distance would be positive
        // again, so without this test the next ray would search beyond the segment.
        if (glm::dot(to - origin, direction) <= 0) break;
    }
    return count;
}

bool ColliderTools::PointsInCollider::AllInside(const Engine::Collider& collider,
                                                const std::vector<glm::vec3>& points) {
    // Stops at the first point outside; an empty list counts as all inside.
    for (const glm::vec3& p : points)
        if (!PointInCollider::IsInside(collider, p)) return false;
    return true;
}

std::pair<bool, int> ColliderTools::PointsInCollider::SomeInside(const Engine::Collider& collider,
                                                                 const std::vector<glm::vec3>& points) {
    bool some = false;
    int outside = 0;
    // Walks the whole list, since the number outside is part of the answer: four points with one
    // outside give {true, 1}, and an empty list gives {false, 0}.
    for (const glm::vec3& p : points) {
        if (PointInCollider::IsInside(collider, p))
            some = true;
        else
            ++outside;
    }
    return {some, outside};
}

bool ColliderTools::MeshInCollider::Internal(const Engine::Collider* collider, const Engine::MeshData& mesh,
                                             const Engine::Transform& transform) {
    // A null collider is logged as information here but as a warning in PartlyInternal; a disabled
    // one is a warning in both.
    if (!Usable(collider, true)) return false;
    return PointsInCollider::AllInside(*collider, WorldVertices(mesh, transform));
}

std::pair<bool, int> ColliderTools::MeshInCollider::PartlyInternal(const Engine::Collider* collider,
                                                                   const Engine::MeshData& mesh,
                                                                   const Engine::Transform& transform) {
    // The count of 0 also fits a mesh that is wholly inside, so callers must look at the flag
    // first.
    if (!Usable(collider, false)) return {false, 0};
    return PointsInCollider::SomeInside(*collider, WorldVertices(mesh, transform));
}
}  // namespace QuovarExtentions
