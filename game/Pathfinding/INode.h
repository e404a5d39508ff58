#pragma once

#include <vector>

#include "engine/Geometry/MeshData.h"

namespace Engine {
class Transform;
}

namespace Core::Pathfinding {
class PieceNode;

// A node of the touching-pieces graph (a virtual base, so a node has one identity whatever interface it is
// reached through). Pointers handed out are borrows for the current call.
class INode {
public:
    virtual ~INode() = default;
    // The live neighbours, as a copy: the caller may change the graph while it walks them.
    virtual std::vector<INode*> GetNeighbors() const = 0;
    // The same neighbours appended to `out`, for walks that do not change the graph (no copy per node).
    virtual void AppendNeighbors(std::vector<INode*>& out) const {
        std::vector<INode*> neighbors = GetNeighbors();
        out.insert(out.end(), neighbors.begin(), neighbors.end());
    }
};

// A node with a collision mesh, whose volume the detached-piece rules weigh.
class IMeshNode : public virtual INode {
public:
    virtual bool Destroyed() const = 0;
    // Null when the node has no mesh collider.
    virtual const Engine::MeshData* Mesh() const = 0;
    virtual Engine::Transform& GetTransform() const = 0;
    // The mesh's volume times the size of the node's local x scale (linearly, as the 0.01 threshold
    // expects; a mirrored piece is no smaller); cached, since a fragment's mesh never changes.
    virtual float Volume() const = 0;
};

// Which pieces of a rock no longer hold to it; empty when there is nothing to report.
class INotAttachedPiecesSearcher {
public:
    virtual ~INotAttachedPiecesSearcher() = default;
    virtual std::vector<PieceNode*> Find() = 0;
};
}  // namespace Core::Pathfinding
