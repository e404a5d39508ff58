/*
 * Triangulates a set of loops, with holes, by ear clipping. Triangulate sorts loops into outer
 * ones and holes by signed area, AddLoop puts each into nodes_ as a circular linked list,
 * BridgeHole splices each hole into its outer ring, and ClipEars cuts the single ring that results
 * into triangles. nodes_ is scratch space shared by these steps and refilled on each call, so one
 * object cannot serve two calls at once.
 */
#include "engine/Geometry/PolygonTriangulator.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

// Twice the signed area of abc: positive for a left turn at b, negative for a right turn, zero
// when the points are in line.
double Cross(const glm::dvec2& a, const glm::dvec2& b, const glm::dvec2& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Shoelace sum, positive for a counter-clockwise loop. The unit square run counter-clockwise sums
// to 2 and gives 1.
double LoopArea(const std::vector<glm::dvec2>& points, const std::vector<uint32_t>& loop) {
    double area = 0.0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const glm::dvec2& a = points[loop[i]];
        const glm::dvec2& b = points[loop[(i + 1) % loop.size()]];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5;
}

bool PointInLoop(const std::vector<glm::dvec2>& points, const std::vector<uint32_t>& loop, const glm::dvec2& p) {
    bool inside = false;
    for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
        const glm::dvec2& a = points[loop[i]];
        const glm::dvec2& b = points[loop[j]];
        // An end exactly at p.y counts as below, so a ray through a vertex is not counted twice.
        // Horizontal edges fail the first test, which keeps the division from meeting a zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// Proper crossing of segments ab and cd (touching at an end does not count).
bool SegmentsCross(const glm::dvec2& a, const glm::dvec2& b, const glm::dvec2& c, const glm::dvec2& d) {
    const double d1 = Cross(a, b, c), d2 = Cross(a, b, d), d3 = Cross(c, d, a), d4 = Cross(c, d, b);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

}  // namespace

// Nodes link by index, not by pointer, because nodes_ reallocates as later loops and bridge copies
// are added.
int PolygonTriangulator::AddLoop(const std::vector<glm::dvec2>& points, const std::vector<uint32_t>& loop) {
    const int first = static_cast<int>(nodes_.size());
    const int n = static_cast<int>(loop.size());
    for (int i = 0; i < n; ++i)
        nodes_.push_back({loop[static_cast<std::size_t>(i)], points[loop[static_cast<std::size_t>(i)]],
                          first + (i + n - 1) % n, first + (i + 1) % n});
    return first;
}

void PolygonTriangulator::BridgeHole(int outer, int hole) {
    // The hole's right-most vertex sees some vertex of the outer chain; take the nearest one whose bridge
    // crosses no edge. Hole loops are few, so brute force is fine here.
    int m = hole;
    // Among equally right-most vertices the lowest one is taken.
    for (int i = nodes_[hole].Next; i != hole; i = nodes_[i].Next)
        if (nodes_[i].P.x > nodes_[m].P.x || (nodes_[i].P.x == nodes_[m].P.x && nodes_[i].P.y < nodes_[m].P.y)) m = i;
    std::vector<std::pair<double, int>> candidates;
    int i = outer;
    do {
        const glm::dvec2 d = nodes_[i].P - nodes_[m].P;
        // Squared distance orders the same as distance. The node index breaks ties, so the choice
        // is repeatable.
        candidates.emplace_back(d.x * d.x + d.y * d.y, i);
        i = nodes_[i].Next;
    } while (i != outer);
    std::sort(candidates.begin(), candidates.end());
    // All live edges: the outer chain (which may already hold bridges) and the hole.
    std::vector<int> edgeStarts;
    i = outer;
    do {
        edgeStarts.push_back(i);
        i = nodes_[i].Next;
    } while (i != outer);
    i = hole;
    do {
        edgeStarts.push_back(i);
        i = nodes_[i].Next;
    } while (i != hole);
    // Stands if every candidate bridge crosses an edge, so the hole is joined to the ring in any
    // case.
    int target = candidates.front().second;
    for (const auto& [dist, v] : candidates) {
        bool clear = true;
        for (int e : edgeStarts) {
            const Node& a = nodes_[e];
            const Node& b = nodes_[a.Next];
            if (SegmentsCross(nodes_[m].P, nodes_[v].P, a.P, b.P)) {
                clear = false;
                break;
            }
        }
        if (clear) {
            target = v;
            break;
        }
    }
    // Splice: target -> m ... around the hole ... m' -> target' -> (old next of target).
    const int m2 = static_cast<int>(nodes_.size());
    // Both bridge ends are doubled because the ring runs along the bridge twice, in and back out.
    // A square with a square hole becomes one ring of 4 + 4 + 2 = 10 nodes.
    nodes_.push_back(nodes_[m]);
    const int t2 = static_cast<int>(nodes_.size());
    nodes_.push_back(nodes_[target]);
    // Both neighbours are read before the links are rewritten, since the assignments below
    // overwrite them.
    const int targetNext = nodes_[target].Next;
    const int mPrev = nodes_[m].Prev;
    nodes_[target].Next = m;
    nodes_[m].Prev = target;
    nodes_[mPrev].Next = m2;
    nodes_[m2].Prev = mPrev;
    nodes_[m2].Next = t2;
    nodes_[t2].Prev = m2;
    nodes_[t2].Next = targetNext;
    nodes_[targetNext].Prev = t2;
}

// Tells whether the corner at i can be cut off: it must be convex, and no other vertex may lie in
// or on its triangle. orientation is 1 or -1 and lets the same tests serve both windings.
bool PolygonTriangulator::IsEar(int i, double orientation) const {
    const Node& b = nodes_[i];
    const Node& a = nodes_[b.Prev];
    const Node& c = nodes_[b.Next];
    if (Cross(a.P, b.P, c.P) * orientation <= 0.0) return false;
    for (int k = c.Next; k != b.Prev; k = nodes_[k].Next) {
        const glm::dvec2& p = nodes_[k].P;
        // Only a reflex (or straight) corner can be the first to poke into an ear of a simple polygon.
        if (Cross(nodes_[nodes_[k].Prev].P, p, nodes_[nodes_[k].Next].P) * orientation > 0.0) continue;
        // Bridge ends exist twice at the same position. Without this the copy of a corner would
        // count as a point on the triangle and block the ear.
        if (p == a.P || p == b.P || p == c.P) continue;
        if (Cross(a.P, b.P, p) * orientation >= 0.0 && Cross(b.P, c.P, p) * orientation >= 0.0 &&
            Cross(c.P, a.P, p) * orientation >= 0.0)
            return false;
    }
    return true;
}

// Cuts one corner at a time until three nodes remain, so a ring of n nodes, at least three, adds n
// - 2 triangles. Returns false if a corner had to be cut that was not an ear.
bool PolygonTriangulator::ClipEars(int start, double orientation, std::vector<uint32_t>& triangles) {
    int count = 1;
    for (int i = nodes_[start].Next; i != start; i = nodes_[i].Next) ++count;
    bool clean = true;
    int current = start;
    int sinceLastClip = 0;
    while (count > 3) {
        bool ear = IsEar(current, orientation);
        // sinceLastClip reaches count once every remaining node has failed since the ring last
        // changed, so going on would loop forever.
        if (!ear && sinceLastClip >= count) {
            // No ear in a full turn: take the most convex corner so the loop still gets covered.
            int best = current;
            double bestCross = -std::numeric_limits<double>::infinity();
            int k = current;
            do {
                const double c = Cross(nodes_[nodes_[k].Prev].P, nodes_[k].P, nodes_[nodes_[k].Next].P) * orientation;
                if (c > bestCross) {
                    bestCross = c;
                    best = k;
                }
                k = nodes_[k].Next;
            } while (k != current);
            current = best;
            ear = true;
            clean = false;
        }
        if (!ear) {
            current = nodes_[current].Next;
            ++sinceLastClip;
            continue;
        }
        const Node& b = nodes_[current];
        triangles.push_back(nodes_[b.Prev].Id);
        triangles.push_back(b.Id);
        triangles.push_back(nodes_[b.Next].Id);
        // Only unlinks the node; it stays in nodes_, so the other indices remain valid.
        nodes_[b.Prev].Next = b.Next;
        nodes_[b.Next].Prev = b.Prev;
        // Steps back because the cut changed the corner at the previous node, which may now be an
        // ear.
        current = b.Prev;
        --count;
        sinceLastClip = 0;
    }
    const Node& b = nodes_[current];
    triangles.push_back(nodes_[b.Prev].Id);
    triangles.push_back(b.Id);
    triangles.push_back(nodes_[b.Next].Id);
    return clean;
}

bool PolygonTriangulator::Triangulate(const std::vector<glm::dvec2>& points,
                                      const std::vector<std::vector<uint32_t>>& loops,
                                      std::vector<uint32_t>& triangles) {
    // Only the scratch nodes are cleared; triangles is appended to, so earlier content stays.
    nodes_.clear();
    bool clean = true;
    std::vector<double> areas(loops.size());
    for (std::size_t i = 0; i < loops.size(); ++i) areas[i] = LoopArea(points, loops[i]);
    // Holes go to the smallest outer loop that contains them; a clockwise loop inside nothing is capped by itself.
    std::vector<std::vector<std::size_t>> holesOf(loops.size());
    std::vector<bool> standalone(loops.size(), false);
    for (std::size_t h = 0; h < loops.size(); ++h) {
        if (loops[h].size() < 3) continue;
        if (areas[h] >= 0.0) {
            standalone[h] = true;
            continue;
        }
        std::size_t owner = loops.size();
        for (std::size_t o = 0; o < loops.size(); ++o) {
            if (areas[o] <= 0.0 || loops[o].size() < 3) continue;
            // Tests just the hole's first vertex, which relies on loops not crossing one another.
            if (!PointInLoop(points, loops[o], points[loops[h][0]])) continue;
            // With nested outer loops of area 100 and 25 both around a hole, the hole belongs to
            // the one of 25.
            if (owner == loops.size() || areas[o] < areas[owner]) owner = o;
        }
        if (owner == loops.size()) {
            standalone[h] = true;
            clean = false;
        } else {
            holesOf[owner].push_back(h);
        }
    }
    for (std::size_t o = 0; o < loops.size(); ++o) {
        if (!standalone[o]) continue;
        const int start = AddLoop(points, loops[o]);
        auto& holes = holesOf[o];
        // Right-most holes first, so later bridges do not have to cross earlier ones.
        std::sort(holes.begin(), holes.end(), [&](std::size_t a, std::size_t b) {
            double ma = -INFINITY, mb = -INFINITY;
            for (uint32_t id : loops[a]) ma = std::max(ma, points[id].x);
            for (uint32_t id : loops[b]) mb = std::max(mb, points[id].x);
            // The index decides between equal extents, which makes the order independent of the
            // sort's implementation.
            return ma != mb ? ma > mb : a < b;
        });
        for (std::size_t h : holes) BridgeHole(start, AddLoop(points, loops[h]));
        // ClipEars stands left of && so that it still runs when clean is already false; otherwise
        // the remaining loops would get no triangles.
        clean = ClipEars(start, areas[o] >= 0.0 ? 1.0 : -1.0, triangles) && clean;
    }
    return clean;
}

}  // namespace Engine
