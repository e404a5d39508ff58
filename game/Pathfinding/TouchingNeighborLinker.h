#pragma once

#include <vector>

#include "game/Pathfinding/PieceNode.h"

namespace Core::Pathfinding {

// Builds a rock's graph once, when the rock is assembled: two nodes are linked when the convex hulls of
// their shapes overlap or come within the margin, so pieces that share a face, an edge or only a corner
// all touch, as resting contacts between convex bodies would report. Only the given nodes are linked with
// each other, so rocks never join. Every node then reports CleanUpComplete.
class TouchingNeighborLinker {
public:
    static constexpr float DEFAULT_MARGIN = 0.01f;

    // Returns the number of links made.
    static int Link(const std::vector<PieceNode*>& nodes, float margin = DEFAULT_MARGIN);
    // The world-space points whose hull is the node's shape: its mesh collider's vertices, else the
    // corners of its collider's bounds; empty without a collider.
    static std::vector<glm::vec3> HullPoints(const PieceNode& node);
};
}  // namespace Core::Pathfinding
