/*
 * Builds convex hull meshes from point clouds and measures how far apart two hulls are, using
 * Bullet for both. The mesh path runs Bullet's hull computer, then fans each polygonal face into
 * triangles with its own vertices and fixes the winding from the signed volume. The distance path
 * skips that mesh: it wraps the raw points in Bullet shapes and runs GJK, and the touch test just
 * compares the result with a margin.
 */
#include "engine/Geometry/ConvexHull.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btConvexHullComputer.h>
#include <glm/geometric.hpp>

#include "engine/Geometry/MeshAnalysis.h"

namespace Engine {

MeshData ComputeConvexHull(const std::vector<glm::vec3>& points) {
    MeshData mesh;
    if (points.size() < 4) return mesh;
    std::vector<double> coords;
    coords.reserve(points.size() * 3);
    for (const auto& p : points) {
        coords.push_back(p.x);
        coords.push_back(p.y);
        coords.push_back(p.z);
    }
    btConvexHullComputer hull;
    hull.compute(coords.data(), static_cast<int>(3 * sizeof(double)), static_cast<int>(points.size()), 0.0, 0.0);
    // A closed solid needs at least four faces, so flat or collinear input stops here with an
    // empty mesh.
    if (hull.faces.size() < 4) return mesh;
    mesh.Submeshes.emplace_back();
    auto& indices = mesh.Submeshes[0];
    for (int f = 0; f < hull.faces.size(); ++f) {
        std::vector<glm::vec3> corners;
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[f]];
        const btConvexHullComputer::Edge* edge = first;
        // Follows the face's edge ring back to its start; the corner count bounds the walk if the
        // ring never returns.
        do {
            const btVector3& v = hull.vertices[edge->getSourceVertex()];
            corners.emplace_back(static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z()));
            edge = edge->getNextEdgeOfFace();
        } while (edge != first && corners.size() <= static_cast<std::size_t>(hull.vertices.size()));
        if (corners.size() < 3) continue;
        glm::vec3 normal(0.0f);
        // Summing the fan's cross products weights each triangle by area, so thin ones barely sway
        // the normal.
        for (std::size_t i = 1; i + 1 < corners.size(); ++i)
            normal += glm::cross(corners[i] - corners[0], corners[i + 1] - corners[0]);
        const float len = glm::length(normal);
        normal = len > 0.0f ? normal / len : glm::vec3(0.0f, 1.0f, 0.0f);
        const auto base = static_cast<uint32_t>(mesh.Positions.size());
        for (const auto& c : corners) {
            mesh.Positions.push_back(c);
            mesh.Normals.push_back(normal);
        }
        // A four-corner face with base 8 becomes 8, 9, 10 and 8, 10, 11.
        for (uint32_t i = 1; i + 1 < corners.size(); ++i) {
            indices.push_back(base);
            indices.push_back(base + i);
            indices.push_back(base + i + 1);
        }
    }
    // The computer's face order is counter-clockwise, but keep the outward rule independent of that.
    if (SignedVolume(mesh) < 0.0) {
        // Swapping two corners reverses a triangle, so the stored normals must be negated with it.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
        for (auto& n : mesh.Normals) n = -n;
    }
    mesh.RecalculateBounds();
    return mesh;
}

namespace {

btConvexHullShape MakeShape(const std::vector<glm::vec3>& points) {
    btConvexHullShape shape;
    // Passing false puts off the bounds update, which then runs once after the last point.
    for (const auto& p : points) shape.addPoint(btVector3(p.x, p.y, p.z), false);
    shape.recalcLocalAabb();
    shape.setMargin(0.0f);
    return shape;
}

}  // namespace

double ConvexHullDistance(const std::vector<glm::vec3>& a, const std::vector<glm::vec3>& b) {
    // With infinity, an empty set touches nothing at any finite margin.
    if (a.empty() || b.empty()) return INFINITY;
    const btConvexHullShape shapeA = MakeShape(a);
    const btConvexHullShape shapeB = MakeShape(b);
    btTransform identity;
    identity.setIdentity();
    btGjkEpaSolver2::sResults results;
    const glm::vec3 guess = b.front() - a.front();
    if (btGjkEpaSolver2::Distance(&shapeA, identity, &shapeB, identity, btVector3(guess.x, guess.y, guess.z),
                                  results))
        return std::max(0.0, static_cast<double>(results.distance));
    // GJK reports no separation when the hulls overlap, which counts as distance zero.
    return 0.0;
}

bool ConvexHullsTouch(const std::vector<glm::vec3>& a, const std::vector<glm::vec3>& b, double margin) {
    return ConvexHullDistance(a, b) <= margin;
}

}  // namespace Engine
