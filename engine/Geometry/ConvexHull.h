#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/Geometry/MeshData.h"

namespace Engine {

// Convex hull of a point set as a closed, outward-wound mesh with one submesh and flat per-face normals
// (vertices are split per face). Fewer than four non-coplanar points give an empty mesh.
MeshData ComputeConvexHull(const std::vector<glm::vec3>& points);

// Distance between the convex hulls of two point sets (0 when they overlap or touch). Negative results never
// come back: callers that need penetration depth are not expected.
double ConvexHullDistance(const std::vector<glm::vec3>& a, const std::vector<glm::vec3>& b);

// True when the hulls overlap or come within `margin`: two fracture pieces that share a face, an edge or only
// a corner all count as touching.
bool ConvexHullsTouch(const std::vector<glm::vec3>& a, const std::vector<glm::vec3>& b, double margin);

}  // namespace Engine
