/*
 * Links rock pieces that touch, judged on world-space point sets. Link first collects the points
 * and a bounding box for each node, then tests each pair once, with the cheap box test ahead of
 * the hull test, and last reports clean-up as complete. Nodes without points stay unlinked but
 * still report.
 */
#include "game/Pathfinding/TouchingNeighborLinker.h"

#include "engine/Core/Transform.h"
#include "engine/Geometry/ConvexHull.h"
#include "engine/Physics/MeshCollider.h"

namespace Core::Pathfinding {

std::vector<glm::vec3> TouchingNeighborLinker::HullPoints(const PieceNode& node) {
    std::vector<glm::vec3> points;
    if (Engine::MeshCollider* meshCollider = node.GetMeshCollider(); meshCollider != nullptr && meshCollider->GetSharedMesh()) {
        // World space makes pieces with different transforms comparable and the margin a world
        // distance.
        const glm::mat4& world = meshCollider->GetTransform().LocalToWorldMatrix();
        const auto& positions = meshCollider->GetSharedMesh()->Positions;
        points.reserve(positions.size());
        for (const glm::vec3& p : positions) points.emplace_back(world * glm::vec4(p, 1.0f));
        return points;
    }
    if (Engine::Collider* collider = node.GetCollider()) {
        Engine::Bounds bounds = collider->GetBounds();
        if (bounds.IsEmpty()) return points;
        // The bits of the corner number pick the sides: 5 is binary 101, so it gives max x, min y
        // and max z.
        for (int corner = 0; corner < 8; ++corner)
            points.emplace_back(corner & 1 ? bounds.Max.x : bounds.Min.x, corner & 2 ? bounds.Max.y : bounds.Min.y,
                                corner & 4 ? bounds.Max.z : bounds.Min.z);
    }
    return points;
}

int TouchingNeighborLinker::Link(const std::vector<PieceNode*>& nodes, float margin) {
    struct Shape {
        std::vector<glm::vec3> points;
        Engine::Bounds bounds;
    };
    std::vector<Shape> shapes(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        // A null entry keeps an empty shape, so indices stay in step with nodes; the empty-points
        // tests below then skip it before it is dereferenced.
        if (nodes[i] == nullptr) continue;
        shapes[i].points = HullPoints(*nodes[i]);
        for (const glm::vec3& p : shapes[i].points) shapes[i].bounds.Encapsulate(p);
    }
    // With a margin of 0.01, a box ending at 1.0 and one starting at 1.005 pass on that axis,
    // while one starting at 1.02 fails, and one failing axis rules the pair out.
    auto boundsNear = [margin](const Engine::Bounds& a, const Engine::Bounds& b) {
        for (int axis = 0; axis < 3; ++axis)
            if (a.Min[axis] > b.Max[axis] + margin || b.Min[axis] > a.Max[axis] + margin) return false;
        return true;
    };
    int links = 0;
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (shapes[i].points.empty()) continue;
        // Starting at i + 1 visits each pair once, which is enough as AddNeighbor writes both
        // sides.
        for (size_t j = i + 1; j < nodes.size(); ++j) {
            if (shapes[j].points.empty() || !boundsNear(shapes[i].bounds, shapes[j].bounds)) continue;
            if (!Engine::ConvexHullsTouch(shapes[i].points, shapes[j].points, margin)) continue;
            nodes[i]->AddNeighbor(*nodes[j]);
            ++links;
        }
    }
    // Only after the last pair, so that listeners find finished neighbour lists.
    for (PieceNode* node : nodes)
        if (node != nullptr) node->CompleteCleanUp();
    return links;
}
}  // namespace Core::Pathfinding
