#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Geometry/MeshData.h"

namespace Engine {

// p1 · (p2 × p3) / 6: the signed volume of the tetrahedron with the origin.
double SignedVolumeOfTriangle(const glm::dvec3& p1, const glm::dvec3& p2, const glm::dvec3& p3);

// Sum over all submeshes; positive for a closed mesh whose triangles wind counter-clockwise seen from outside.
double SignedVolume(const MeshData& mesh);
// Centroid of the enclosed solid (not of the vertices nor of the bounds); the bounds centre for a flat mesh.
glm::dvec3 VolumeCenter(const MeshData& mesh);
Bounds ComputeBounds(const MeshData& mesh);

// For each position, the index of the first earlier position within `tolerance` (itself if none), so
// seam-split vertices share one id. Deterministic for a given input order.
std::vector<uint32_t> WeldPositions(const std::vector<glm::vec3>& positions, float tolerance);

// Every edge shared by exactly two triangles with opposite winding, after welding positions within
// `tolerance`. Triangles that collapse under welding are ignored; an empty mesh is not closed.
bool IsClosed(const MeshData& mesh, float tolerance = 1e-5f);

}  // namespace Engine
