#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Geometry/MeshData.h"

namespace Engine {

// Inside test for a closed, consistently wound (possibly concave) triangle mesh. Built once per mesh and
// queried many times; it copies what it needs, so the mesh may change or go away afterwards.
// The test counts signed crossings of a ray along +x, with a symbolic tie rule, so a ray through an edge or a
// vertex is counted once: the result is exact for points that are not on the surface itself.
class PointInMesh {
public:
    explicit PointInMesh(const MeshData& mesh);

    // Sum of signed crossings: 1 inside an outward-wound closed mesh, 0 outside (-1 inside if wound inward).
    int Winding(const glm::dvec3& point) const;
    bool Contains(const glm::dvec3& point) const { return Winding(point) != 0; }

private:
    struct Triangle {
        glm::dvec3 A, B, C;
    };
    std::vector<Triangle> triangles_;
    // Triangles bucketed by their extent on the y-z plane (cell offsets, then triangle indices).
    std::vector<uint32_t> cellStart_;
    std::vector<uint32_t> cellTriangles_;
    int cells_ = 1;
    double minY_ = 0, minZ_ = 0, cellY_ = 1, cellZ_ = 1;
};

// One-off query; build a PointInMesh instead for many points.
bool IsPointInMesh(const MeshData& mesh, const glm::vec3& point);

}  // namespace Engine
