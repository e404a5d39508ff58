#include "engine/Geometry/Fracture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <voro++.hh>

#include "engine/Geometry/FracturePrng.h"
#include "engine/Geometry/MeshAnalysis.h"
#include "engine/Geometry/PointInMesh.h"
#include "engine/Geometry/PolygonTriangulator.h"

// Everything here runs in double precision and this file is built without fast-math and without FP
// contraction, so that a fracture is bit-identical on every build; keep it free of library maths whose last
// bit may differ between platforms (only sqrt and cbrt, which are correctly rounded or only filter sizes).

namespace Engine {
namespace {

constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();

struct Vert {
    uint32_t Pos;
    glm::vec3 Normal;
    glm::vec2 Uv;
    glm::vec4 Color;
};

struct Tri {
    uint32_t V[3];
    // The corners' positions (Verts[V[k]].Pos), kept here so that classifying a face touches no vertex.
    uint32_t P[3];
    uint32_t Submesh;
    // The cut plane a cap face lies on (the neighbouring seed's index); -1 for the source's own faces.
    int32_t Group;
};

// One directed edge of a cap's outline (positions), the cap to its left seen from outside.
struct CapEdge {
    uint32_t A, B;
    int32_t Group;
};

// A closed piece during cutting: positions are shared (welded) so the topology is exact, while vertices
// carry the attributes and may split at seams.
struct CutMesh {
    std::vector<glm::dvec3> Positions;
    std::vector<Vert> Verts;
    std::vector<Tri> Tris;
    // Cap outlines while cutting; Cutter::Finish turns them into triangles.
    std::vector<CapEdge> CapEdges;
};

// Keeps the side dot(N, p) <= D.
struct Plane {
    glm::dvec3 N;
    double D;
};

// Open-addressing map from an edge key to an index, emptied in O(1) per cut by a round stamp.
class EdgeMap {
public:
    void NewRound(std::size_t expected) {
        std::size_t capacity = 64;
        while (capacity < expected * 2) capacity *= 2;
        if (capacity > slots_.size()) {
            slots_.assign(capacity, Slot{});
            round_ = 0;
        }
        if (++round_ == 0) {
            std::fill(slots_.begin(), slots_.end(), Slot{});
            round_ = 1;
        }
        used_ = 0;
    }

    uint32_t* Find(uint64_t key) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
            Slot& s = slots_[i];
            if (s.Round != round_) return nullptr;
            if (s.Key == key) return &s.Value;
        }
    }

    void Insert(uint64_t key, uint32_t value) {
        if ((used_ + 1) * 2 > slots_.size()) Grow();
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
            Slot& s = slots_[i];
            if (s.Round != round_) {
                s = Slot{key, value, round_};
                ++used_;
                return;
            }
        }
    }

private:
    struct Slot {
        uint64_t Key = 0;
        uint32_t Value = 0;
        uint32_t Round = 0;
    };

    static std::size_t Hash(uint64_t key) {
        key ^= key >> 33;
        key *= 0xFF51AFD7ED558CCDull;
        key ^= key >> 33;
        return static_cast<std::size_t>(key);
    }

    void Grow() {
        std::vector<Slot> old;
        old.swap(slots_);
        const uint32_t oldRound = round_;
        slots_.assign(old.size() * 2, Slot{});
        round_ = 1;
        used_ = 0;
        for (const Slot& s : old)
            if (s.Round == oldRound) Insert(s.Key, s.Value);
    }

    std::vector<Slot> slots_;
    uint32_t round_ = 0;
    std::size_t used_ = 0;
};

uint64_t EdgeKey(uint32_t a, uint32_t b) { return static_cast<uint64_t>(a) << 32 | b; }

// Plane basis with U x V = N, so loops read counter-clockwise from the side N points to.
void PlaneBasis(const glm::dvec3& n, glm::dvec3& u, glm::dvec3& v) {
    const glm::dvec3 a = glm::abs(n);
    const glm::dvec3 axis = (a.x <= a.y && a.x <= a.z) ? glm::dvec3(1, 0, 0)
                            : (a.y <= a.z)              ? glm::dvec3(0, 1, 0)
                                                        : glm::dvec3(0, 0, 1);
    u = glm::normalize(glm::cross(n, axis));
    v = glm::cross(n, u);
}

// Monotone stand-in for the angle of (x, y), in (-2, 2]; plain arithmetic so it is the same everywhere.
double PseudoAngle(double x, double y) {
    if (x == 0.0 && y == 0.0) return -std::numeric_limits<double>::infinity();
    double a;
    if (y >= 0) a = x >= 0 ? y / (x + y) : 1 - x / (-x + y);
    else a = x < 0 ? 2 - y / (-x - y) : 3 + x / (x - y);
    return a > 2 ? a - 4 : a;
}

// Chains directed edges into closed loops. At a vertex with several ways out (loops touching at a point) it
// takes the sharpest left turn, which keeps each loop simple. False if some chain does not close.
bool TraceLoops(std::vector<std::pair<uint32_t, uint32_t>>& edges, const std::vector<glm::dvec2>& points,
                std::vector<std::vector<uint32_t>>& loops) {
    std::sort(edges.begin(), edges.end());
    std::vector<bool> used(edges.size(), false);
    const auto firstFrom = [&](uint32_t v) {
        return static_cast<std::size_t>(
            std::lower_bound(edges.begin(), edges.end(), std::make_pair(v, uint32_t{0})) - edges.begin());
    };
    for (std::size_t start = 0; start < edges.size(); ++start) {
        if (used[start]) continue;
        used[start] = true;
        std::vector<uint32_t> loop{edges[start].first};
        uint32_t prev = edges[start].first;
        uint32_t cur = edges[start].second;
        std::size_t guard = 0;
        while (cur != edges[start].first) {
            if (++guard > edges.size()) return false;
            std::size_t best = kNone;
            double bestTurn = -std::numeric_limits<double>::infinity();
            const glm::dvec2 din = points[cur] - points[prev];
            for (std::size_t e = firstFrom(cur); e < edges.size() && edges[e].first == cur; ++e) {
                if (used[e]) continue;
                const glm::dvec2 dout = points[edges[e].second] - points[cur];
                const double turn = PseudoAngle(din.x * dout.x + din.y * dout.y, din.x * dout.y - din.y * dout.x);
                if (best == kNone || turn > bestTurn) {
                    best = e;
                    bestTurn = turn;
                }
            }
            if (best == kNone) return false;
            used[best] = true;
            loop.push_back(cur);
            prev = cur;
            cur = edges[best].second;
        }
        if (loop.size() >= 3) loops.push_back(std::move(loop));
    }
    return true;
}

// Every directed edge once, and its reverse once.
bool IsClosedTopology(const CutMesh& mesh, EdgeMap& edges) {
    if (mesh.Tris.empty()) return false;
    edges.NewRound(mesh.Tris.size() * 3);
    for (const Tri& t : mesh.Tris)
        for (int k = 0; k < 3; ++k) {
            const uint64_t key = EdgeKey(t.P[k], t.P[(k + 1) % 3]);
            if (edges.Find(key)) return false;
            edges.Insert(key, 0);
        }
    for (const Tri& t : mesh.Tris)
        for (int k = 0; k < 3; ++k)
            if (!edges.Find(EdgeKey(t.P[(k + 1) % 3], t.P[k]))) return false;
    return true;
}

enum class CutStatus { Unchanged, Cut, Empty, Failed };

// Cuts a closed piece by a plane, keeps the inner side and closes the cut with a cap, so the piece stays
// closed. Caps are kept as outlines (directed edges, the cap to their left seen from outside) while cutting:
// a cut only trims them and joins the trimmed ends along the new cut line, and Finish triangulates each
// cap once, when the cell is done. Cap corners are then only the cell's own corners and the points where the
// surface crosses a cell face, never points that only the cutting order put on a straight line.
class Cutter {
public:
    Cutter(double epsilon, uint32_t capSubmesh) : epsilon_(epsilon), capSubmesh_(capSubmesh) {}

    // Cuts `mesh` in place: kept faces keep their vertices, cut points are appended, so nothing is copied
    // for the (many) faces a cut leaves alone. Positions no face uses any more simply stay behind.
    // `tris` are the faces to cut: mesh.Tris, or for a cell's first cut the source's, which mesh's
    // positions and vertices start with.
    // `knownOut` and `knownIn` stand for faces left out of `tris` that have a corner outside, or inside.
    CutStatus Cut(CutMesh& mesh, const std::vector<Tri>& tris, const Plane& plane, int32_t group,
                  bool knownOut = false, bool knownIn = false) {
        mesh_ = &mesh;
        if (++round_ == 0) {
            std::fill(stamp_.begin(), stamp_.end(), 0u);
            round_ = 1;
        }
        // Exactly one entry per position: cut points append theirs.
        stamp_.resize(mesh.Positions.size(), 0u);
        dist_.resize(mesh.Positions.size());
        side_.resize(mesh.Positions.size());
        bool anyOut = knownOut, anyIn = knownIn;
        const auto classify = [&](uint32_t p) {
            if (stamp_[p] == round_) return;
            stamp_[p] = round_;
            const double s = glm::dot(plane.N, mesh.Positions[p]) - plane.D;
            dist_[p] = s;
            // Points within epsilon count as on the plane, which keeps slivers and near-duplicates out.
            side_[p] = s > epsilon_ ? 1 : (s < -epsilon_ ? -1 : 0);
            anyOut = anyOut || side_[p] > 0;
            anyIn = anyIn || side_[p] < 0;
        };
        posEdges_.NewRound(64);
        vertEdges_.NewRound(64);
        newTris_.clear();
        planeEdges_.clear();
        // One pass classifies and cuts: a cut point needs corners on both sides, so when the plane misses
        // the piece nothing has been added and the piece is left as it was.
        for (const Tri& t : tris) {
            classify(t.P[0]);
            classify(t.P[1]);
            classify(t.P[2]);
            const int s[3] = {side_[t.P[0]], side_[t.P[1]], side_[t.P[2]]};
            const int maxSide = std::max({s[0], s[1], s[2]});
            const int minSide = std::min({s[0], s[1], s[2]});
            if (maxSide <= 0) {
                if (minSide == 0) {
                    // A face lying in the plane stays only if it faces out of the kept side.
                    const glm::dvec3& a = mesh.Positions[t.P[0]];
                    const glm::dvec3 n = glm::cross(mesh.Positions[t.P[1]] - a, mesh.Positions[t.P[2]] - a);
                    if (glm::dot(n, plane.N) <= 0.0) continue;
                }
                if (maxSide == 0)
                    for (int k = 0; k < 3; ++k)
                        if (s[k] == 0 && s[(k + 1) % 3] == 0) planeEdges_.push_back(EdgeKey(t.P[k], t.P[(k + 1) % 3]));
                newTris_.push_back(t);
                continue;
            }
            if (minSide >= 0) continue;
            uint32_t pv[4], pp[4];
            int count = 0;
            for (int k = 0; k < 3; ++k) {
                const int n = (k + 1) % 3;
                if (s[k] <= 0) {
                    pv[count] = t.V[k];
                    pp[count++] = t.P[k];
                }
                if (s[k] * s[n] < 0) {
                    pv[count] = CutVert(t.V[k], t.V[n]);
                    pp[count] = mesh.Verts[pv[count]].Pos;
                    ++count;
                }
            }
            if (count == 3) {
                Emit(pv, pp, 0, 1, 2, t);
            } else if (count == 4) {
                // The shorter diagonal gives better-shaped triangles.
                const auto len2 = [&](int a, int b) {
                    const glm::dvec3 d = mesh.Positions[pp[a]] - mesh.Positions[pp[b]];
                    return glm::dot(d, d);
                };
                if (len2(0, 2) <= len2(1, 3)) {
                    Emit(pv, pp, 0, 1, 2, t);
                    Emit(pv, pp, 0, 2, 3, t);
                } else {
                    Emit(pv, pp, 0, 1, 3, t);
                    Emit(pv, pp, 1, 2, 3, t);
                }
            }
        }
        for (const CapEdge& e : mesh.CapEdges) {
            classify(e.A);
            classify(e.B);
        }
        if (!anyOut) return CutStatus::Unchanged;
        if (!anyIn) return CutStatus::Empty;
        mesh.Tris.swap(newTris_);
        if (static_cast<std::size_t>(group) >= groupPlanes_.size())
            groupPlanes_.resize(static_cast<std::size_t>(group) + 1);
        groupPlanes_[static_cast<std::size_t>(group)] = plane;
        if (!TrimCaps(plane)) return CutStatus::Failed;
        if (mesh.Tris.empty() && mesh.CapEdges.empty()) return CutStatus::Empty;
        Cap(group);
        return CutStatus::Cut;
    }

    // Triangulates the caps of a finished piece (in group order) and drops their outlines.
    bool Finish(CutMesh& mesh) {
        if (mesh.CapEdges.empty()) return true;
        mesh_ = &mesh;
        std::stable_sort(mesh.CapEdges.begin(), mesh.CapEdges.end(),
                         [](const CapEdge& a, const CapEdge& b) { return a.Group < b.Group; });
        if (points_.size() < mesh.Positions.size()) points_.resize(mesh.Positions.size());
        if (capVert_.size() < mesh.Positions.size()) capVert_.resize(mesh.Positions.size(), kNone);
        bool ok = true;
        for (std::size_t i = 0; i < mesh.CapEdges.size() && ok;) {
            const int32_t g = mesh.CapEdges[i].Group;
            std::size_t j = i;
            while (j < mesh.CapEdges.size() && mesh.CapEdges[j].Group == g) ++j;
            ok = TriangulateCap(g, i, j);
            i = j;
        }
        mesh.CapEdges.clear();
        return ok;
    }

private:
    // On the current cut's plane: classified as such, or a cut point of this cut.
    bool OnPlane(uint32_t p) const { return stamp_[p] == round_ && side_[p] == 0; }

    // The cut point of an edge is computed from its endpoints in a fixed order (lower position first), so
    // every face on the edge, and every seam vertex on it, gets the same point.
    uint32_t CutPos(uint32_t pa, uint32_t pb) {
        if (pa > pb) std::swap(pa, pb);
        const uint64_t pkey = EdgeKey(pa, pb);
        if (const uint32_t* found = posEdges_.Find(pkey)) return *found;
        CutMesh& m = *mesh_;
        const double t = dist_[pa] / (dist_[pa] - dist_[pb]);
        const glm::dvec3 a = m.Positions[pa];
        const glm::dvec3 point = a + (m.Positions[pb] - a) * t;
        const uint32_t pos = static_cast<uint32_t>(m.Positions.size());
        m.Positions.push_back(point);
        stamp_.push_back(round_);
        dist_.push_back(0.0);
        side_.push_back(0);
        posEdges_.Insert(pkey, pos);
        return pos;
    }

    uint32_t CutVert(uint32_t va, uint32_t vb) {
        CutMesh& m = *mesh_;
        uint32_t pa = m.Verts[va].Pos, pb = m.Verts[vb].Pos;
        if (pa > pb) {
            std::swap(pa, pb);
            std::swap(va, vb);
        }
        const uint64_t vkey = EdgeKey(va, vb);
        if (const uint32_t* found = vertEdges_.Find(vkey)) return *found;
        const double t = dist_[pa] / (dist_[pa] - dist_[pb]);
        const uint32_t pos = CutPos(pa, pb);
        const Vert a = m.Verts[va];
        const Vert b = m.Verts[vb];
        const float tf = static_cast<float>(t);
        Vert v{pos, a.Normal + (b.Normal - a.Normal) * tf, a.Uv + (b.Uv - a.Uv) * tf,
               a.Color + (b.Color - a.Color) * tf};
        const float len = std::sqrt(glm::dot(v.Normal, v.Normal));
        if (len > 0.0f) v.Normal /= len;
        const uint32_t index = static_cast<uint32_t>(m.Verts.size());
        m.Verts.push_back(v);
        vertEdges_.Insert(vkey, index);
        return index;
    }

    void Emit(const uint32_t (&v)[4], const uint32_t (&p)[4], int a, int b, int c, const Tri& from) {
        if (p[a] == p[b] || p[b] == p[c] || p[a] == p[c]) return;
        newTris_.push_back({{v[a], v[b], v[c]}, {p[a], p[b], p[c]}, from.Submesh, from.Group});
        // Edges on the plane (between cut points, or to a corner on it) are the rim Cap closes.
        if (OnPlane(p[a]) && OnPlane(p[b])) planeEdges_.push_back(EdgeKey(p[a], p[b]));
        if (OnPlane(p[b]) && OnPlane(p[c])) planeEdges_.push_back(EdgeKey(p[b], p[c]));
        if (OnPlane(p[c]) && OnPlane(p[a])) planeEdges_.push_back(EdgeKey(p[c], p[a]));
    }

    // Trims the earlier caps' outlines to the kept side. A trimmed outline has loose ends on the cut line:
    // seen along the line, each stretch of a cap that the cut keeps runs from an end where the outline
    // leaves the line's kept side to one where it comes back, and the new edge along the line joins them.
    bool TrimCaps(const Plane& plane) {
        CutMesh& m = *mesh_;
        loose_.clear();
        newCaps_.clear();
        for (const CapEdge& e : m.CapEdges) {
            const int sa = side_[e.A], sb = side_[e.B];
            if (sa > 0 && sb >= 0) continue;
            if (sa >= 0 && sb > 0) continue;
            if (sa == 0 && sb == 0) {
                // An edge on the cut line stays only if its cap lies on the kept side: the cap is to the
                // edge's left, which is the kept side when the edge runs along Ng x Np.
                const glm::dvec3 along = glm::cross(groupPlanes_[static_cast<std::size_t>(e.Group)].N, plane.N);
                if (glm::dot(m.Positions[e.B] - m.Positions[e.A], along) <= 0.0) continue;
            }
            const uint32_t a = sa > 0 ? CutPos(e.A, e.B) : e.A;
            const uint32_t b = sb > 0 ? CutPos(e.A, e.B) : e.B;
            newCaps_.push_back({a, b, e.Group});
            if (OnPlane(a)) loose_.push_back({e.Group, a, -1});
            if (OnPlane(b)) loose_.push_back({e.Group, b, 1});
        }
        m.CapEdges.swap(newCaps_);
        if (loose_.empty()) return true;
        // Net ends per (cap, point): +1 where an outline arrives and stops, -1 where one starts.
        std::sort(loose_.begin(), loose_.end(), [](const Loose& x, const Loose& y) {
            return x.Group != y.Group ? x.Group < y.Group : x.Pos < y.Pos;
        });
        for (std::size_t i = 0; i < loose_.size();) {
            const int32_t g = loose_[i].Group;
            const glm::dvec3 along = glm::cross(groupPlanes_[static_cast<std::size_t>(g)].N, plane.N);
            ends_.clear();
            std::size_t j = i;
            for (; j < loose_.size() && loose_[j].Group == g;) {
                const uint32_t p = loose_[j].Pos;
                int net = 0;
                for (; j < loose_.size() && loose_[j].Group == g && loose_[j].Pos == p; ++j) net += loose_[j].Net;
                const double t = glm::dot(m.Positions[p], along);
                for (; net > 0; --net) ends_.push_back({t, p, 1});
                for (; net < 0; ++net) ends_.push_back({t, p, -1});
            }
            i = j;
            if (ends_.empty()) continue;
            std::sort(ends_.begin(), ends_.end(), [](const End& x, const End& y) {
                if (x.T != y.T) return x.T < y.T;
                return x.Net != y.Net ? x.Net > y.Net : x.Pos < y.Pos;
            });
            if (ends_.size() % 2 != 0) return false;
            for (std::size_t k = 0; k < ends_.size(); k += 2) {
                if (ends_[k].Net != 1 || ends_[k + 1].Net != -1) return false;
                m.CapEdges.push_back({ends_[k].Pos, ends_[k + 1].Pos, g});
            }
        }
        return true;
    }

    // Edges on the plane without a twin are the rim of the cut; the new cap runs along them the other way.
    // The faces' edges on the plane were collected while cutting; the caps' are added here.
    void Cap(int32_t group) {
        CutMesh& out = *mesh_;
        for (const CapEdge& e : out.CapEdges)
            if (OnPlane(e.A) && OnPlane(e.B)) planeEdges_.push_back(EdgeKey(e.A, e.B));
        std::sort(planeEdges_.begin(), planeEdges_.end());
        for (std::size_t i = 0; i < planeEdges_.size();) {
            std::size_t j = i;
            while (j < planeEdges_.size() && planeEdges_[j] == planeEdges_[i]) ++j;
            const uint64_t reverse = (planeEdges_[i] << 32) | (planeEdges_[i] >> 32);
            const auto range = std::equal_range(planeEdges_.begin(), planeEdges_.end(), reverse);
            const std::ptrdiff_t extra = static_cast<std::ptrdiff_t>(j - i) - (range.second - range.first);
            for (std::ptrdiff_t k = 0; k < extra; ++k)
                out.CapEdges.push_back({static_cast<uint32_t>(planeEdges_[i] & 0xFFFFFFFFu),
                                        static_cast<uint32_t>(planeEdges_[i] >> 32), group});
            i = j;
        }
    }

    bool TriangulateCap(int32_t group, std::size_t begin, std::size_t end) {
        CutMesh& mesh = *mesh_;
        const Plane& plane = groupPlanes_[static_cast<std::size_t>(group)];
        glm::dvec3 u, v;
        PlaneBasis(plane.N, u, v);
        const glm::dvec3 origin = plane.N * plane.D;
        capEdges_.clear();
        for (std::size_t i = begin; i < end; ++i) {
            const CapEdge& e = mesh.CapEdges[i];
            capEdges_.emplace_back(e.A, e.B);
            const glm::dvec3 d = mesh.Positions[e.A] - origin;
            points_[e.A] = glm::dvec2(glm::dot(d, u), glm::dot(d, v));
        }
        loops_.clear();
        if (!TraceLoops(capEdges_, points_, loops_)) return false;
        capTris_.clear();
        triangulator_.Triangulate(points_, loops_, capTris_);
        const glm::vec3 normal(plane.N);
        used_.clear();
        for (std::size_t i = 0; i + 2 < capTris_.size(); i += 3) {
            uint32_t corners[3];
            for (int k = 0; k < 3; ++k) {
                const uint32_t p = capTris_[i + static_cast<std::size_t>(k)];
                if (capVert_[p] == kNone) {
                    capVert_[p] = static_cast<uint32_t>(mesh.Verts.size());
                    used_.push_back(p);
                    // Planar projection in source units, so a texture runs on across neighbouring caps.
                    const glm::dvec3& q = mesh.Positions[p];
                    mesh.Verts.push_back({p, normal, glm::vec2(glm::dot(q, u), glm::dot(q, v)), glm::vec4(1.0f)});
                }
                corners[k] = capVert_[p];
            }
            const auto& v = mesh.Verts;
            if (v[corners[0]].Pos == v[corners[1]].Pos || v[corners[1]].Pos == v[corners[2]].Pos ||
                v[corners[0]].Pos == v[corners[2]].Pos)
                continue;
            mesh.Tris.push_back({{corners[0], corners[1], corners[2]},
                                 {v[corners[0]].Pos, v[corners[1]].Pos, v[corners[2]].Pos}, capSubmesh_, group});
        }
        for (uint32_t p : used_) capVert_[p] = kNone;
        return true;
    }

    struct Loose {
        int32_t Group;
        uint32_t Pos;
        int Net;
    };
    struct End {
        double T;
        uint32_t Pos;
        int Net;
    };

    double epsilon_;
    uint32_t capSubmesh_;
    CutMesh* mesh_ = nullptr;
    // Per position, valid where stamp_ is the current round: signed distance and side of this cut's plane.
    std::vector<uint32_t> stamp_;
    uint32_t round_ = 0;
    std::vector<double> dist_;
    std::vector<int8_t> side_;
    std::vector<uint32_t> capVert_, used_;
    std::vector<Tri> newTris_;
    std::vector<CapEdge> newCaps_;
    EdgeMap posEdges_, vertEdges_;
    std::vector<uint64_t> planeEdges_;
    std::vector<std::pair<uint32_t, uint32_t>> capEdges_;
    std::vector<glm::dvec2> points_;
    std::vector<std::vector<uint32_t>> loops_;
    std::vector<uint32_t> capTris_;
    PolygonTriangulator triangulator_;
    std::vector<Plane> groupPlanes_;
    std::vector<Loose> loose_;
    std::vector<End> ends_;
};

struct Source {
    CutMesh Mesh;
    std::size_t OuterSubmeshes = 0;
    bool HasColors = false;
};

// Closes the open boundary loops of the source, each by its own best-fit plane.
void Precap(CutMesh& mesh, uint32_t capSubmesh) {
    std::vector<uint64_t> edges;
    for (const Tri& t : mesh.Tris)
        for (int k = 0; k < 3; ++k) edges.push_back(EdgeKey(t.P[k], t.P[(k + 1) % 3]));
    std::sort(edges.begin(), edges.end());
    std::vector<std::pair<uint32_t, uint32_t>> open;
    for (uint64_t e : edges) {
        const uint64_t reverse = (e << 32) | (e >> 32);
        if (!std::binary_search(edges.begin(), edges.end(), reverse))
            open.emplace_back(static_cast<uint32_t>(e & 0xFFFFFFFFu), static_cast<uint32_t>(e >> 32));
    }
    if (open.empty()) return;
    // Trace in 3D first (any projection will do to pick a way at pinches), then triangulate each loop on its
    // own Newell plane.
    std::vector<glm::dvec2> flat(mesh.Positions.size());
    for (std::size_t i = 0; i < flat.size(); ++i) flat[i] = glm::dvec2(mesh.Positions[i].x, mesh.Positions[i].y);
    std::vector<std::vector<uint32_t>> loops;
    TraceLoops(open, flat, loops);
    PolygonTriangulator triangulator;
    for (const auto& loop : loops) {
        glm::dvec3 n(0.0), centre(0.0);
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const glm::dvec3& a = mesh.Positions[loop[i]];
            const glm::dvec3& b = mesh.Positions[loop[(i + 1) % loop.size()]];
            n += glm::dvec3((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
            centre += a;
        }
        const double len = std::sqrt(glm::dot(n, n));
        if (len == 0.0) continue;
        n /= len;
        glm::dvec3 u, v;
        PlaneBasis(n, u, v);
        std::vector<glm::dvec2> points(mesh.Positions.size(), glm::dvec2(0.0));
        for (uint32_t p : loop) points[p] = glm::dvec2(glm::dot(mesh.Positions[p], u), glm::dot(mesh.Positions[p], v));
        std::vector<uint32_t> tris;
        triangulator.Triangulate(points, {loop}, tris);
        std::vector<uint32_t> vertOf(mesh.Positions.size(), kNone);
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
            Tri t{{0, 0, 0}, {0, 0, 0}, capSubmesh, -1};
            for (int k = 0; k < 3; ++k) {
                const uint32_t p = tris[i + static_cast<std::size_t>(k)];
                if (vertOf[p] == kNone) {
                    vertOf[p] = static_cast<uint32_t>(mesh.Verts.size());
                    mesh.Verts.push_back({p, glm::vec3(n), glm::vec2(points[p]), glm::vec4(1.0f)});
                }
                t.V[k] = vertOf[p];
                t.P[k] = p;
            }
            mesh.Tris.push_back(t);
        }
    }
}

Source MakeSource(const MeshData& input, double weldTolerance, bool precap) {
    Source source;
    MeshData mesh = input;
    if (mesh.Normals.size() != mesh.Positions.size()) mesh.RecalculateNormals();
    source.OuterSubmeshes = mesh.Submeshes.size();
    source.HasColors = mesh.Colors.size() == mesh.Positions.size() && !mesh.Colors.empty();
    const std::vector<uint32_t> weld = WeldPositions(mesh.Positions, static_cast<float>(weldTolerance));
    std::vector<uint32_t> posOf(mesh.Positions.size(), kNone);
    CutMesh& out = source.Mesh;
    for (std::size_t i = 0; i < mesh.Positions.size(); ++i) {
        const uint32_t rep = weld[i];
        if (posOf[rep] == kNone) {
            posOf[rep] = static_cast<uint32_t>(out.Positions.size());
            out.Positions.push_back(glm::dvec3(mesh.Positions[rep]));
        }
        const glm::vec2 uv = mesh.Uvs.size() == mesh.Positions.size() ? mesh.Uvs[i] : glm::vec2(0.0f);
        const glm::vec4 color = source.HasColors ? mesh.Colors[i] : glm::vec4(1.0f);
        out.Verts.push_back({posOf[rep], mesh.Normals[i], uv, color});
    }
    for (std::size_t s = 0; s < mesh.Submeshes.size(); ++s) {
        const auto& indices = mesh.Submeshes[s];
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const uint32_t a = out.Verts[indices[i]].Pos, b = out.Verts[indices[i + 1]].Pos,
                           c = out.Verts[indices[i + 2]].Pos;
            const Tri t{{indices[i], indices[i + 1], indices[i + 2]}, {a, b, c}, static_cast<uint32_t>(s), -1};
            if (a == b || b == c || a == c) continue;
            out.Tris.push_back(t);
        }
    }
    if (precap) Precap(out, static_cast<uint32_t>(source.OuterSubmeshes));
    return source;
}

// Splits a piece into edge-connected islands: largest volume first, ties by the smallest vertex position.
std::vector<std::vector<uint32_t>> Islands(const CutMesh& mesh, bool decompose) {
    std::vector<std::vector<uint32_t>> islands;
    if (!decompose) {
        islands.emplace_back(mesh.Tris.size());
        std::iota(islands[0].begin(), islands[0].end(), 0u);
        return islands;
    }
    std::vector<uint32_t> parent(mesh.Positions.size());
    std::iota(parent.begin(), parent.end(), 0u);
    const auto find = [&](uint32_t x) {
        while (parent[x] != x) x = parent[x] = parent[parent[x]];
        return x;
    };
    for (const Tri& t : mesh.Tris) {
        const uint32_t a = find(t.P[0]);
        for (int k = 1; k < 3; ++k) {
            const uint32_t b = find(t.P[k]);
            if (a != b) parent[std::max(a, b)] = std::min(a, b);
        }
    }
    std::vector<uint32_t> islandOf(mesh.Positions.size(), kNone);
    for (uint32_t i = 0; i < mesh.Tris.size(); ++i) {
        const uint32_t root = find(mesh.Tris[i].P[0]);
        if (islandOf[root] == kNone) {
            islandOf[root] = static_cast<uint32_t>(islands.size());
            islands.emplace_back();
        }
        islands[islandOf[root]].push_back(i);
    }
    if (islands.size() == 1) return islands;
    struct Key {
        double Volume;
        glm::dvec3 MinPoint;
    };
    std::vector<Key> keys;
    for (const auto& island : islands) {
        Key key{0.0, glm::dvec3(std::numeric_limits<double>::infinity())};
        for (uint32_t ti : island) {
            const Tri& t = mesh.Tris[ti];
            const glm::dvec3& a = mesh.Positions[t.P[0]];
            const glm::dvec3& b = mesh.Positions[t.P[1]];
            const glm::dvec3& c = mesh.Positions[t.P[2]];
            key.Volume += SignedVolumeOfTriangle(a, b, c);
            for (const glm::dvec3* p : {&a, &b, &c}) {
                const glm::dvec3& q = *p;
                if (q.x < key.MinPoint.x || (q.x == key.MinPoint.x && (q.y < key.MinPoint.y ||
                                                                      (q.y == key.MinPoint.y && q.z < key.MinPoint.z))))
                    key.MinPoint = q;
            }
        }
        keys.push_back(key);
    }
    std::vector<std::size_t> order(islands.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (keys[a].Volume != keys[b].Volume) return keys[a].Volume > keys[b].Volume;
        const glm::dvec3 &pa = keys[a].MinPoint, &pb = keys[b].MinPoint;
        if (pa.x != pb.x) return pa.x < pb.x;
        if (pa.y != pb.y) return pa.y < pb.y;
        return pa.z < pb.z;
    });
    std::vector<std::vector<uint32_t>> sorted;
    for (std::size_t i : order) sorted.push_back(std::move(islands[i]));
    return sorted;
}

// `vertOf` is scratch, all kNone on entry and on return (a piece has far fewer vertices than the source).
Fragment MakeFragment(const CutMesh& mesh, const std::vector<uint32_t>& tris, const Source& source,
                      std::vector<uint32_t>& vertOf) {
    Fragment fragment;
    if (vertOf.size() < mesh.Verts.size()) vertOf.resize(mesh.Verts.size(), kNone);
    std::vector<uint32_t> order;
    glm::dvec3 lo(std::numeric_limits<double>::infinity()), hi(-std::numeric_limits<double>::infinity());
    for (uint32_t ti : tris)
        for (uint32_t v : mesh.Tris[ti].V)
            if (vertOf[v] == kNone) {
                vertOf[v] = static_cast<uint32_t>(order.size());
                order.push_back(v);
                lo = glm::min(lo, mesh.Positions[mesh.Verts[v].Pos]);
                hi = glm::max(hi, mesh.Positions[mesh.Verts[v].Pos]);
            }
    fragment.Center = glm::vec3((lo + hi) * 0.5);
    const glm::dvec3 centre(fragment.Center);
    MeshData& out = fragment.Mesh;
    out.Positions.reserve(order.size());
    out.Normals.reserve(order.size());
    out.Uvs.reserve(order.size());
    for (uint32_t v : order) {
        const Vert& vert = mesh.Verts[v];
        out.Positions.push_back(glm::vec3(mesh.Positions[vert.Pos] - centre));
        out.Normals.push_back(vert.Normal);
        out.Uvs.push_back(vert.Uv);
        if (source.HasColors) out.Colors.push_back(vert.Color);
    }
    out.Submeshes.resize(source.OuterSubmeshes + 1);
    // The volume of the stored (float) vertices, widened exactly. Measuring the double positions against
    // the float centre instead came out differently at -O0 and -O2: g++ 12's vectoriser reused the centre
    // from before its rounding to float.
    double volume = 0.0;
    for (uint32_t ti : tris) {
        const Tri& t = mesh.Tris[ti];
        for (uint32_t v : t.V) out.Submeshes[t.Submesh].push_back(vertOf[v]);
        volume += SignedVolumeOfTriangle(glm::dvec3(out.Positions[vertOf[t.V[0]]]),
                                         glm::dvec3(out.Positions[vertOf[t.V[1]]]),
                                         glm::dvec3(out.Positions[vertOf[t.V[2]]]));
    }
    fragment.Volume = volume;
    out.RecalculateBounds();
    for (uint32_t v : order) vertOf[v] = kNone;
    return fragment;
}

double SourceVolume(const CutMesh& mesh) {
    double volume = 0.0;
    for (const Tri& t : mesh.Tris)
        volume += SignedVolumeOfTriangle(mesh.Positions[t.P[0]], mesh.Positions[t.P[1]],
                                         mesh.Positions[t.P[2]]);
    return volume;
}

std::vector<glm::dvec3> DrawSeeds(const MeshData& mesh, const Bounds& bounds, int amount, int seed) {
    // Reinterpret the int seed's bits so negative seeds are valid and distinct.
    FracturePrng prng(static_cast<uint64_t>(static_cast<uint32_t>(seed)) ^ 0x5EEDF4AC7u);
    const PointInMesh inside(mesh);
    const glm::dvec3 lo(bounds.Min), size(bounds.Size());
    const double minDistance2 = 1e-12 * glm::dot(size, size);
    std::vector<glm::dvec3> seeds;
    const int maxAttempts = 64 * amount + 64;
    for (int attempt = 0; attempt < maxAttempts && static_cast<int>(seeds.size()) < amount; ++attempt) {
        const double x = prng.NextDouble(), y = prng.NextDouble(), z = prng.NextDouble();
        const glm::dvec3 p = lo + size * glm::dvec3(x, y, z);
        if (!inside.Contains(p)) continue;
        bool distinct = true;
        for (const auto& q : seeds) {
            const glm::dvec3 d = p - q;
            if (glm::dot(d, d) <= minDistance2) distinct = false;
        }
        if (distinct) seeds.push_back(p);
    }
    return seeds;
}

// For each seed, the other seeds whose bisector plane bounds its Voronoi cell.
std::vector<std::vector<int>> VoronoiNeighbours(const std::vector<glm::dvec3>& seeds, const Bounds& bounds) {
    std::vector<std::vector<int>> neighbours(seeds.size());
    if (seeds.size() < 2) return neighbours;
    // A box well outside the mesh, so its walls never cut the mesh and can be ignored.
    const glm::dvec3 pad = glm::dvec3(bounds.Size()) * 0.1 + 1e-3;
    const glm::dvec3 lo = glm::dvec3(bounds.Min) - pad, hi = glm::dvec3(bounds.Max) + pad;
    // Each cell on its own, cut by the other seeds nearest first until the next bisector lies beyond the
    // cell's furthest vertex: for the few dozen seeds of a fracture this is cheaper than a container.
    voro::voronoicell_neighbor cell;
    std::vector<std::pair<double, int>> order;
    std::vector<int> ids;
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        const glm::dvec3& p = seeds[i];
        cell.init(lo.x - p.x, hi.x - p.x, lo.y - p.y, hi.y - p.y, lo.z - p.z, hi.z - p.z);
        order.clear();
        for (std::size_t j = 0; j < seeds.size(); ++j) {
            if (j == i) continue;
            const glm::dvec3 d = seeds[j] - p;
            order.emplace_back(glm::dot(d, d), static_cast<int>(j));
        }
        std::sort(order.begin(), order.end());
        bool alive = true;
        for (const auto& [d2, j] : order) {
            // max_radius_squared is four times the squared radius, the reach of a bisector at d / 2.
            if (d2 > cell.max_radius_squared()) break;
            const glm::dvec3 d = seeds[static_cast<std::size_t>(j)] - p;
            if (!cell.nplane(d.x, d.y, d.z, d2, j)) {
                alive = false;
                break;
            }
        }
        if (!alive) continue;
        cell.neighbors(ids);
        auto& list = neighbours[i];
        for (int n : ids)
            if (n >= 0 && n != static_cast<int>(i)) list.push_back(n);
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
    }
    return neighbours;
}

// The source's faces in groups of nearby faces, each with the bounds of its corners. A cell's first cut takes
// the whole source, but a group that every cut keeps whole until one drops it whole leaves no trace in the
// piece, so the cut can pass it over.
struct FaceGroups {
    struct Group {
        uint32_t Begin, End;
        glm::dvec3 Lo, Hi;
    };
    std::vector<uint32_t> Faces;
    std::vector<Group> Groups;
};

constexpr std::size_t kFacesPerGroup = 32;

// Spreads the low 10 bits of v to every third bit.
uint32_t Spread3(uint32_t v) {
    v &= 0x3FFu;
    v = (v | v << 16) & 0x030000FFu;
    v = (v | v << 8) & 0x0300F00Fu;
    v = (v | v << 4) & 0x030C30C3u;
    return (v | v << 2) & 0x09249249u;
}

// Faces in Morton order of their centres, cut into runs: runs of a curve that stays local are compact.
FaceGroups GroupFaces(const CutMesh& mesh) {
    FaceGroups groups;
    glm::dvec3 lo(std::numeric_limits<double>::infinity()), hi(-std::numeric_limits<double>::infinity());
    for (const glm::dvec3& p : mesh.Positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const glm::dvec3 scale = 1023.0 / glm::max(hi - lo, glm::dvec3(1e-300));
    const auto cell = [](double x) { return static_cast<uint32_t>(std::clamp(x, 0.0, 1023.0)); };
    std::vector<std::pair<uint32_t, uint32_t>> keys(mesh.Tris.size());
    for (std::size_t i = 0; i < mesh.Tris.size(); ++i) {
        const Tri& t = mesh.Tris[i];
        const glm::dvec3 c =
            ((mesh.Positions[t.P[0]] + mesh.Positions[t.P[1]] + mesh.Positions[t.P[2]]) / 3.0 - lo) * scale;
        keys[i] = {Spread3(cell(c.x)) | Spread3(cell(c.y)) << 1 | Spread3(cell(c.z)) << 2,
                   static_cast<uint32_t>(i)};
    }
    std::sort(keys.begin(), keys.end());
    groups.Faces.reserve(keys.size());
    for (const auto& key : keys) groups.Faces.push_back(key.second);
    for (std::size_t begin = 0; begin < groups.Faces.size(); begin += kFacesPerGroup) {
        const std::size_t end = std::min(begin + kFacesPerGroup, groups.Faces.size());
        FaceGroups::Group group{static_cast<uint32_t>(begin), static_cast<uint32_t>(end),
                                glm::dvec3(std::numeric_limits<double>::infinity()),
                                glm::dvec3(-std::numeric_limits<double>::infinity())};
        for (std::size_t i = begin; i < end; ++i)
            for (uint32_t p : mesh.Tris[groups.Faces[i]].P) {
                group.Lo = glm::min(group.Lo, mesh.Positions[p]);
                group.Hi = glm::max(group.Hi, mesh.Positions[p]);
            }
        groups.Groups.push_back(group);
    }
    return groups;
}

}  // namespace

FractureResult Fracture(const MeshData& mesh, const std::string& sourceName, const FractureSettings& settings,
                        int seed) {
    FractureResult result;
    result.InnerSubmesh = mesh.Submeshes.size();
    const Bounds bounds = ComputeBounds(mesh);
    const double diagonal = glm::length(glm::dvec3(bounds.Size()));
    if (bounds.IsEmpty() || diagonal <= 0.0) return result;

    Source source = MakeSource(mesh, diagonal * 1e-6, settings.InputPrecap);
    const double sourceVolume = SourceVolume(source.Mesh);
    const double minSize = std::max(static_cast<double>(settings.AbsoluteSize),
                                    settings.RelativeSize / 100.0 * std::cbrt(std::abs(sourceVolume)));

    // Seeds are tested against the mesh as it is cut, that is after precapping.
    MeshData solid;
    if (settings.InputPrecap) {
        for (const auto& p : source.Mesh.Positions) solid.Positions.push_back(glm::vec3(p));
        auto& indices = solid.Submeshes.emplace_back();
        for (const Tri& t : source.Mesh.Tris)
            for (uint32_t v : t.V) indices.push_back(source.Mesh.Verts[v].Pos);
    }
    result.SeedPoints =
        DrawSeeds(settings.InputPrecap ? solid : mesh, bounds, std::max(1, settings.AmountOfFragments), seed);
    const std::vector<std::vector<int>> neighbours = VoronoiNeighbours(result.SeedPoints, bounds);

    Cutter cutter(diagonal * 1e-7, static_cast<uint32_t>(source.OuterSubmeshes));
    // Cuts only append positions and vertices, so every cell's piece starts as the source's by truncation.
    CutMesh piece;
    piece.Positions = source.Mesh.Positions;
    piece.Verts = source.Mesh.Verts;
    EdgeMap closedCheck;
    // Up to 128 source points, to guess how much of the piece each cut takes away.
    std::vector<glm::dvec3> samples;
    const std::size_t stride = source.Mesh.Positions.size() / 128 + 1;
    for (std::size_t i = 0; i < source.Mesh.Positions.size(); i += stride) samples.push_back(source.Mesh.Positions[i]);
    struct CellPlane {
        double Dist2;
        int Neighbour;
        Plane P;
        uint64_t Outside[2];
    };
    std::vector<CellPlane> cellPlanes;
    std::vector<std::pair<Plane, int>> planeOrder;
    // Small sources are cut whole: grouping would cost more than it saves.
    const bool grouped = source.Mesh.Tris.size() >= 4 * kFacesPerGroup;
    const FaceGroups faceGroups = grouped ? GroupFaces(source.Mesh) : FaceGroups{};
    // A group's corners all lie strictly on one side of a plane when its bounds do by this much more than
    // the cutter's epsilon: far above the rounding of a bound against a corner's own distance.
    double reach = 0.0;
    for (const glm::dvec3& p : source.Mesh.Positions)
        reach = std::max({reach, std::abs(p.x), std::abs(p.y), std::abs(p.z)});
    const double onPlane = diagonal * 1e-7 + reach * 1e-10;
    std::vector<uint64_t> keptFaces;
    std::vector<Tri> firstFaces;
    std::vector<uint32_t> vertOf;
    std::vector<char> droppedAt;
    for (std::size_t k = 0; k < result.SeedPoints.size(); ++k) {
        const glm::dvec3& p = result.SeedPoints[k];
        cellPlanes.clear();
        for (int n : neighbours[k]) {
            const glm::dvec3& q = result.SeedPoints[static_cast<std::size_t>(n)];
            const glm::dvec3 normal = glm::normalize(q - p);
            CellPlane plane{glm::dot(q - p, q - p), n, {normal, glm::dot(normal, (p + q) * 0.5)}, {0, 0}};
            for (std::size_t i = 0; i < samples.size(); ++i)
                if (glm::dot(normal, samples[i]) > plane.P.D) plane.Outside[i >> 6] |= uint64_t{1} << (i & 63);
            cellPlanes.push_back(plane);
        }
        std::sort(cellPlanes.begin(), cellPlanes.end(), [](const CellPlane& a, const CellPlane& b) {
            return a.Dist2 != b.Dist2 ? a.Dist2 < b.Dist2 : a.Neighbour < b.Neighbour;
        });
        // The cut that takes away most of what is left goes first, so later cuts work on small pieces;
        // the nearest bisector wins ties, and the cuts that take away no sample follow in distance order.
        planeOrder.clear();
        uint64_t left[2] = {~uint64_t{0}, ~uint64_t{0}};
        for (;;) {
            int best = -1, bestCount = 0;
            for (std::size_t i = 0; i < cellPlanes.size(); ++i) {
                if (cellPlanes[i].Neighbour < 0) continue;
                const int count = __builtin_popcountll(cellPlanes[i].Outside[0] & left[0]) +
                                  __builtin_popcountll(cellPlanes[i].Outside[1] & left[1]);
                if (count > bestCount) {
                    best = static_cast<int>(i);
                    bestCount = count;
                }
            }
            if (best < 0) break;
            CellPlane& chosen = cellPlanes[static_cast<std::size_t>(best)];
            planeOrder.emplace_back(chosen.P, chosen.Neighbour);
            left[0] &= ~chosen.Outside[0];
            left[1] &= ~chosen.Outside[1];
            chosen.Neighbour = -1;
        }
        for (const CellPlane& plane : cellPlanes)
            if (plane.Neighbour >= 0) planeOrder.emplace_back(plane.P, plane.Neighbour);
        // Each group's cut that drops it whole, if the cuts before keep it whole; other groups go to the first.
        const std::vector<Tri>* first = &source.Mesh.Tris;
        droppedAt.assign(planeOrder.size(), 0);
        std::size_t lastDrop = 0;
        if (grouped) {
            keptFaces.assign((source.Mesh.Tris.size() + 63) / 64, 0);
            for (const FaceGroups::Group& group : faceGroups.Groups) {
                const glm::dvec3 centre = (group.Lo + group.Hi) * 0.5, half = (group.Hi - group.Lo) * 0.5;
                std::size_t drop = 0;
                for (std::size_t j = 0; j < planeOrder.size(); ++j) {
                    const Plane& plane = planeOrder[j].first;
                    const double s = glm::dot(plane.N, centre) - plane.D;
                    const double r = glm::dot(glm::abs(plane.N), half);
                    if (s - r > onPlane) drop = j + 1;
                    if (drop != 0 || !(s + r < -onPlane)) break;
                }
                if (drop != 0) {
                    droppedAt[drop - 1] = 1;
                    lastDrop = std::max(lastDrop, drop);
                    continue;
                }
                for (uint32_t i = group.Begin; i < group.End; ++i) {
                    const uint32_t face = faceGroups.Faces[i];
                    keptFaces[face >> 6] |= uint64_t{1} << (face & 63);
                }
            }
            if (lastDrop != 0) {
                firstFaces.clear();
                for (std::size_t w = 0; w < keptFaces.size(); ++w)
                    for (uint64_t bits = keptFaces[w]; bits != 0; bits &= bits - 1)
                        firstFaces.push_back(
                            source.Mesh.Tris[w * 64 + static_cast<std::size_t>(__builtin_ctzll(bits))]);
                first = &firstFaces;
            }
        }
        piece.Positions.resize(source.Mesh.Positions.size());
        piece.Verts.resize(source.Mesh.Verts.size());
        piece.CapEdges.clear();
        bool empty = false, failed = false, cut = false;
        for (std::size_t j = 0; j < planeOrder.size(); ++j) {
            const auto& [plane, n] = planeOrder[j];
            // Groups passed over still count: inside every cut before their drop, outside at it.
            const CutStatus status =
                cutter.Cut(piece, cut ? piece.Tris : *first, plane, n, droppedAt[j] != 0, j + 1 < lastDrop);
            if (status == CutStatus::Unchanged) continue;
            if (status == CutStatus::Empty) {
                empty = true;
                break;
            }
            if (status == CutStatus::Failed) {
                failed = true;
                break;
            }
            cut = true;
        }
        if (!cut) piece.Tris = source.Mesh.Tris;
        if (empty) continue;
        if (!failed) failed = !cutter.Finish(piece);
        if (failed || !IsClosedTopology(piece, closedCheck)) {
            result.FailedCells.push_back(static_cast<int>(k));
            continue;
        }
        const auto islands = Islands(piece, settings.Decompose);
        for (std::size_t island = 0; island < islands.size(); ++island) {
            Fragment fragment = MakeFragment(piece, islands[island], source, vertOf);
            if (std::cbrt(std::max(fragment.Volume, 0.0)) < minSize) continue;
            fragment.SeedIndex = static_cast<int>(k);
            fragment.Island = static_cast<int>(island);
            // The main island keeps the plain name, so a sliver island appearing on another build renames
            // nothing but itself.
            fragment.Name = island == 0 ? fmt::format("{}_frag_{}", sourceName, k)
                                        : fmt::format("{}_frag_{}_{}", sourceName, k, island);
            result.Fragments.push_back(std::move(fragment));
        }
    }

    if (result.Fragments.empty()) {
        // Better one piece than none: callers always get something to show and to hit.
        std::vector<uint32_t> all(source.Mesh.Tris.size());
        std::iota(all.begin(), all.end(), 0u);
        if (!all.empty()) {
            Fragment whole = MakeFragment(source.Mesh, all, source, vertOf);
            whole.Name = fmt::format("{}_frag_0", sourceName);
            result.Fragments.push_back(std::move(whole));
            result.WholeMeshFallback = true;
        }
    }
    return result;
}

}  // namespace Engine
