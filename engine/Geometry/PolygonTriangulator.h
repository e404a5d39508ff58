#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace Engine {

// Ear clipping of plane polygons with holes, for the caps of cut meshes. Counter-clockwise loops are outer
// boundaries and clockwise loops holes; each hole is bridged into the smallest outer loop that holds it.
// Every loop edge ends up in exactly one triangle with the loop's direction, so a capped mesh stays closed
// even when a degenerate loop forces a poor (zero-area) ear.
class PolygonTriangulator {
public:
    // `points` is indexed by the ids in `loops`; appends three ids per triangle to `triangles`.
    // Returns false when some ear had to be forced (degenerate or self-touching input).
    bool Triangulate(const std::vector<glm::dvec2>& points, const std::vector<std::vector<uint32_t>>& loops,
                     std::vector<uint32_t>& triangles);

private:
    struct Node {
        uint32_t Id;
        glm::dvec2 P;
        int Prev, Next;
    };

    int AddLoop(const std::vector<glm::dvec2>& points, const std::vector<uint32_t>& loop);
    void BridgeHole(int outer, int hole);
    bool ClipEars(int start, double orientation, std::vector<uint32_t>& triangles);
    bool IsEar(int i, double orientation) const;

    std::vector<Node> nodes_;
};

}  // namespace Engine
