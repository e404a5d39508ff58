/*
 * Builds triangle meshes from a box grid or a swept tube, then shapes, measures and checks them
 * and converts them to and from OBJ text. Triangles index shared positions, and counter-clockwise
 * seen from outside counts as outward; the volume sign, the normals and the flip all rest on that.
 * The shaping functions move positions but leave stored normals alone, so ComputeNormals belongs
 * after the last change of shape or winding and before Convexity or ObjText, which read the
 * normals.
 */
#include "tools/ContentGen/Mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <unordered_map>
#include <utility>

#include <glm/geometric.hpp>

namespace ContentGen {

// Walks the six faces cell by cell and emits two triangles per cell. BoxGrid(2, 2, 2) gives 26
// vertices and 48 triangles. Each count must be at least 1, because the coordinates are divided by
// it.
Mesh BoxGrid(int nx, int ny, int nz) {
    const int n[3] = {nx, ny, nz};
    Mesh mesh;
    // Grid points on cube edges and corners are reached from two or three faces. Looking them up
    // here gives each a single vertex; separate copies would leave the surface open along the
    // cube's edges.
    std::unordered_map<long long, int> index;
    auto vertex = [&](int c[3]) {
        // Numbers grid points uniquely, since c[1] stays within 0..ny and c[2] within 0..nz. In a
        // 2x2x2 grid, (1, 2, 0) becomes (1 * 3 + 2) * 3 + 0 = 15.
        const long long key = (static_cast<long long>(c[0]) * (ny + 1) + c[1]) * (nz + 1) + c[2];
        auto [it, added] = index.try_emplace(key, static_cast<int>(mesh.positions.size()));
        if (added)
            mesh.positions.emplace_back(-1.0f + 2.0f * static_cast<float>(c[0]) / static_cast<float>(nx),
                                        -1.0f + 2.0f * static_cast<float>(c[1]) / static_cast<float>(ny),
                                        -1.0f + 2.0f * static_cast<float>(c[2]) / static_cast<float>(nz));
        return it->second;
    };
    for (int axis = 0; axis < 3; ++axis) {
        // Taking the axes in cyclic order keeps u x v on +axis for all three: axis 1 uses z and x,
        // and z x x = y.
        const int ua = (axis + 1) % 3, va = (axis + 2) % 3;
        for (int side = 0; side < 2; ++side) {
            for (int j = 0; j < n[va]; ++j)
                for (int i = 0; i < n[ua]; ++i) {
                    int q[4];
                    const int du[4] = {0, 1, 1, 0}, dv[4] = {0, 0, 1, 1};
                    for (int k = 0; k < 4; ++k) {
                        int c[3];
                        c[axis] = side == 0 ? 0 : n[axis];
                        c[ua] = i + du[k];
                        c[va] = j + dv[k];
                        q[k] = vertex(c);
                    }
                    // u x v points along +axis, so the far side keeps the order and the near side reverses it.
                    if (side == 1) {
                        mesh.triangles.emplace_back(q[0], q[1], q[2]);
                        mesh.triangles.emplace_back(q[0], q[2], q[3]);
                    } else {
                        mesh.triangles.emplace_back(q[0], q[2], q[1]);
                        mesh.triangles.emplace_back(q[0], q[3], q[2]);
                    }
                }
        }
    }
    return mesh;
}

// Vertex 0 is the first pole, then come rings - 1 rings of `segments` vertices, then the last
// pole. It needs at least 2 rings and 3 segments. Each pole is sampled at phi = 0 only, so the
// surface should shrink to a point there.
Mesh Sweep(int rings, int segments, const std::function<glm::vec3(float, float)>& surface) {
    Mesh mesh;
    const float pi = 3.14159265358979f;
    mesh.positions.push_back(surface(0.0f, 0.0f));
    for (int r = 1; r < rings; ++r) {
        // Cosine spacing: with 4 rings, s takes the values 0.146, 0.5 and 0.854.
        const float s = 0.5f - 0.5f * std::cos(pi * static_cast<float>(r) / static_cast<float>(rings));
        for (int k = 0; k < segments; ++k)
            mesh.positions.push_back(surface(s, 2.0f * pi * static_cast<float>(k) / static_cast<float>(segments)));
    }
    const int last = static_cast<int>(mesh.positions.size());
    mesh.positions.push_back(surface(1.0f, 0.0f));
    // Rings count from 1 because vertex 0 is the pole. The modulo joins the last segment to the
    // first: with 8 segments, at(2, 8) equals at(2, 0), which is 9.
    auto at = [&](int ring, int k) { return 1 + (ring - 1) * segments + (k % segments); };
    for (int k = 0; k < segments; ++k) {
        mesh.triangles.emplace_back(0, at(1, k + 1), at(1, k));
        for (int r = 1; r + 1 < rings; ++r) {
            mesh.triangles.emplace_back(at(r, k), at(r, k + 1), at(r + 1, k + 1));
            mesh.triangles.emplace_back(at(r, k), at(r + 1, k + 1), at(r + 1, k));
        }
        mesh.triangles.emplace_back(last, at(rings - 1, k), at(rings - 1, k + 1));
    }
    // The winding above is consistent, but whether it faces out depends on which way `surface`
    // turns, so the sign of the volume decides.
    FlipIfInsideOut(mesh);
    return mesh;
}

// Marches inwards in 240 steps to the first inside sample, then bisects. Coming from outside finds
// the outermost crossing even if the ray meets the shape several times, though parts thinner than
// a step, maxRadius / 240, can be missed. Triangles are untouched, so a closed mesh stays closed
// by index.
void ProjectRadially(Mesh& mesh, const std::function<bool(glm::vec3)>& inside, float maxRadius) {
    const int steps = 240;
    for (glm::vec3& p : mesh.positions) {
        // A vertex at the origin has no direction; BoxGrid vertices all lie on the cube's surface,
        // away from it.
        const glm::vec3 dir = glm::normalize(p);
        // `outer` is the last radius found outside. maxRadius itself isn't tested, so where the
        // shape reaches beyond it the vertex ends up at about maxRadius.
        float outer = maxRadius, r = maxRadius;
        bool found = false;
        for (int i = 1; i <= steps; ++i) {
            r = maxRadius * (1.0f - static_cast<float>(i) / static_cast<float>(steps));
            if (inside(dir * r)) {
                found = true;
                break;
            }
            outer = r;
        }
        if (found) {
            // Keeps lo inside and hi outside while the gap halves 24 times.
            float lo = r, hi = outer;
            for (int i = 0; i < 24; ++i) {
                const float mid = 0.5f * (lo + hi);
                (inside(dir * mid) ? lo : hi) = mid;
            }
            r = 0.5f * (lo + hi);
        } else {
            // The march ended at r = 0, where all vertices that missed would coincide. A small
            // radius keeps their directions apart.
            r = maxRadius * 0.01f;
        }
        p = dir * r;
    }
}

// Sums the cross products of the faces around each vertex, so large faces count for more, then
// normalizes. Old normals are discarded.
void ComputeNormals(Mesh& mesh) {
    mesh.normals.assign(mesh.positions.size(), glm::vec3(0.0f));
    for (const glm::ivec3& t : mesh.triangles) {
        const glm::vec3 a = mesh.positions[static_cast<size_t>(t.x)], b = mesh.positions[static_cast<size_t>(t.y)],
                        c = mesh.positions[static_cast<size_t>(t.z)];
        const glm::vec3 n = glm::cross(b - a, c - a); // area weighted
        for (int k = 0; k < 3; ++k) mesh.normals[static_cast<size_t>(t[k])] += n;
    }
    for (glm::vec3& n : mesh.normals) {
        const float len = glm::length(n);
        // A vertex without faces, or whose faces cancel out, gets straight up instead of a
        // division by zero.
        n = len > 1e-12f ? n / len : glm::vec3(0.0f, 1.0f, 0.0f);
    }
}

// Adds the signed tetrahedra between the origin and each triangle; each dot product is six times
// such a volume. BoxGrid(1, 1, 1) gives 12 * 4 / 6 = 8. The result is positive for outward winding
// and only means a volume if the mesh is closed.
float Volume(const Mesh& mesh) {
    double v = 0.0;
    for (const glm::ivec3& t : mesh.triangles) {
        const glm::vec3 a = mesh.positions[static_cast<size_t>(t.x)], b = mesh.positions[static_cast<size_t>(t.y)],
                        c = mesh.positions[static_cast<size_t>(t.z)];
        v += static_cast<double>(glm::dot(a, glm::cross(b, c)));
    }
    return static_cast<float>(v / 6.0);
}

// Swapping two corners reverses a triangle. All are flipped together, so the winding must already
// be consistent. Normals computed earlier would still point the old way.
void FlipIfInsideOut(Mesh& mesh) {
    if (Volume(mesh) >= 0.0f) return;
    for (glm::ivec3& t : mesh.triangles) std::swap(t.y, t.z);
}

static void Bounds(const Mesh& mesh, glm::vec3& lo, glm::vec3& hi) {
    // For an empty mesh these start values remain, so lo ends above hi and BoundsSize comes out
    // negative.
    lo = glm::vec3(1e30f);
    hi = glm::vec3(-1e30f);
    for (const glm::vec3& p : mesh.positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
}

glm::vec3 BoundsSize(const Mesh& mesh) {
    glm::vec3 lo, hi;
    Bounds(mesh, lo, hi);
    return hi - lo;
}

// Uses the middle of the box, not the centroid: x from 1 to 5 shifts by 3.
void CenterOnBounds(Mesh& mesh) {
    glm::vec3 lo, hi;
    Bounds(mesh, lo, hi);
    const glm::vec3 c = 0.5f * (lo + hi);
    for (glm::vec3& p : mesh.positions) p -= c;
}

// Unequal factors make stored normals wrong, and an odd number of negative factors also turns the
// mesh inside out.
void Scale(Mesh& mesh, glm::vec3 factor) {
    for (glm::vec3& p : mesh.positions) p *= factor;
}

// Measured from the origin, so centring the mesh first changes the result.
float MaxRadius(const Mesh& mesh) {
    float r = 0.0f;
    for (const glm::vec3& p : mesh.positions) r = std::max(r, glm::length(p));
    return r;
}

std::vector<float> Convexity(const Mesh& mesh) {
    std::vector<glm::vec3> sum(mesh.positions.size(), glm::vec3(0.0f));
    std::vector<float> count(mesh.positions.size(), 0.0f);
    for (const glm::ivec3& t : mesh.triangles)
        for (int k = 0; k < 3; ++k) {
            // Each triangle gives a corner only its next corner. In a closed mesh every edge runs
            // once each way, so each neighbour is counted exactly once.
            const auto a = static_cast<size_t>(t[k]), b = static_cast<size_t>(t[(k + 1) % 3]);
            sum[a] += mesh.positions[b];
            count[a] += 1.0f;
        }
    std::vector<float> out(mesh.positions.size(), 0.0f);
    // Vertices without neighbours or without a normal keep 0.
    for (size_t i = 0; i < out.size(); ++i)
        if (count[i] > 0.0f && i < mesh.normals.size())
            out[i] = glm::dot(mesh.positions[i] - sum[i] / count[i], mesh.normals[i]);
    return out;
}

// Compares indices, not positions: two vertices at the same place count as different, so a seam of
// duplicates is reported as open.
bool IsClosed(const Mesh& mesh, std::string* why) {
    std::map<std::pair<int, int>, int> directed;
    const int count = static_cast<int>(mesh.positions.size());
    for (const glm::ivec3& t : mesh.triangles) {
        for (int k = 0; k < 3; ++k) {
            if (t[k] < 0 || t[k] >= count) {
                if (why) *why = "face index out of range";
                return false;
            }
        }
        if (t.x == t.y || t.y == t.z || t.x == t.z) {
            if (why) *why = "degenerate face";
            return false;
        }
        for (int k = 0; k < 3; ++k) ++directed[{t[k], t[(k + 1) % 3]}];
    }
    for (const auto& [edge, n] : directed) {
        auto reverse = directed.find({edge.second, edge.first});
        const int back = reverse == directed.end() ? 0 : reverse->second;
        // n above 1 means that two faces run along the edge in the same direction, through opposed
        // winding or too many faces. back = 0 marks an open border, as on all edges of a lone
        // triangle.
        if (n != 1 || back != 1) {
            if (why)
                *why = "edge " + std::to_string(edge.first) + "-" + std::to_string(edge.second) + " used " +
                       std::to_string(n) + " times forward, " + std::to_string(back) + " back";
            return false;
        }
    }
    if (mesh.triangles.empty()) {
        if (why) *why = "no faces";
        return false;
    }
    return true;
}

namespace {

void AppendFloat(std::string& s, float v) {
    char buf[32];
    if (std::fabs(v) < 0.00005f) v = 0.0f; // never print "-0.0000"
    std::snprintf(buf, sizeof buf, " %.4f", static_cast<double>(v));
    s += buf;
}

} // namespace

// Corners use the vertex number as the normal number too, so the mesh needs one normal per
// position.
std::string ObjText(const Mesh& mesh, float uvScale, const std::string& comment) {
    std::string out = "# " + comment + "\n";
    out.reserve(mesh.positions.size() * 80 + mesh.triangles.size() * 40);
    for (const glm::vec3& p : mesh.positions) {
        out += "v";
        for (int k = 0; k < 3; ++k) AppendFloat(out, p[k]);
        out += "\n";
    }
    // Box projection per face: the dominant axis of the face normal picks the plane, so tileable textures
    // keep their scale everywhere and seams fall on sharp turns.
    std::map<std::pair<int, int>, int> uvIndex;
    std::vector<std::pair<int, int>> uvs;
    std::vector<std::array<int, 3>> faceUv;
    faceUv.reserve(mesh.triangles.size());
    for (const glm::ivec3& t : mesh.triangles) {
        const glm::vec3 a = mesh.positions[static_cast<size_t>(t.x)], b = mesh.positions[static_cast<size_t>(t.y)],
                        c = mesh.positions[static_cast<size_t>(t.z)];
        const glm::vec3 n = glm::abs(glm::cross(b - a, c - a));
        // Ties go to x, then y, so a face at exactly 45 degrees still has a fixed choice.
        const int axis = (n.x >= n.y && n.x >= n.z) ? 0 : (n.y >= n.z ? 1 : 2);
        std::array<int, 3> idx{};
        for (int k = 0; k < 3; ++k) {
            const glm::vec3 p = mesh.positions[static_cast<size_t>(t[k])];
            // The origin lands in the middle of a tile. With uvScale 0.25, a coordinate of 2 gives
            // 1.0.
            const float u = p[(axis + 1) % 3] * uvScale + 0.5f, v = p[(axis + 2) % 3] * uvScale + 0.5f;
            // Rounding to the four decimals that get printed merges coordinates that would come
            // out as the same text.
            const std::pair<int, int> key{static_cast<int>(std::lround(u * 10000.0f)),
                                          static_cast<int>(std::lround(v * 10000.0f))};
            // OBJ indices start at 1.
            auto [it, added] = uvIndex.try_emplace(key, static_cast<int>(uvs.size()) + 1);
            if (added) uvs.push_back(key);
            idx[static_cast<size_t>(k)] = it->second;
        }
        faceUv.push_back(idx);
    }
    for (const auto& [u, v] : uvs) {
        out += "vt";
        AppendFloat(out, static_cast<float>(u) / 10000.0f);
        AppendFloat(out, static_cast<float>(v) / 10000.0f);
        out += "\n";
    }
    for (const glm::vec3& n : mesh.normals) {
        out += "vn";
        for (int k = 0; k < 3; ++k) AppendFloat(out, n[k]);
        out += "\n";
    }
    char buf[96];
    for (size_t i = 0; i < mesh.triangles.size(); ++i) {
        const glm::ivec3 t = mesh.triangles[i] + 1;
        const auto& uv = faceUv[i];
        std::snprintf(buf, sizeof buf, "f %d/%d/%d %d/%d/%d %d/%d/%d\n", t.x, uv[0], t.x, t.y, uv[1], t.y, t.z, uv[2],
                      t.z);
        out += buf;
    }
    return out;
}

// Tags other than v, vn and f are skipped. On failure `out` keeps what was read up to the bad
// line.
bool ParseObj(const std::string& text, Mesh& out, std::string* error) {
    out = Mesh{};
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& what) {
        if (error) *error = "line " + std::to_string(lineNo) + ": " + what;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        std::istringstream ls(line);
        std::string tag;
        if (!(ls >> tag) || tag[0] == '#') continue;
        if (tag == "v") {
            glm::vec3 p;
            if (!(ls >> p.x >> p.y >> p.z)) return fail("bad vertex");
            out.positions.push_back(p);
        } else if (tag == "vn") {
            glm::vec3 n;
            if (!(ls >> n.x >> n.y >> n.z)) return fail("bad normal");
            out.normals.push_back(n);
        } else if (tag == "f") {
            std::vector<int> corners;
            std::string corner;
            while (ls >> corner) {
                int index = 0;
                try {
                    // Only the position index counts: "7/3/7" gives 7. Text that isn't a number,
                    // or one too large for int, throws and is reported as a bad corner.
                    index = std::stoi(corner.substr(0, corner.find('/')));
                } catch (...) {
                    return fail("bad face corner '" + corner + "'");
                }
                // Negative indices count back from the latest vertex: after 8 vertices, -1 becomes
                // 8. Index 0 is left as it is and rejected below.
                if (index < 0) index += static_cast<int>(out.positions.size()) + 1;
                if (index < 1 || index > static_cast<int>(out.positions.size()))
                    return fail("face index out of range");
                corners.push_back(index - 1);
            }
            if (corners.size() < 3) return fail("face with fewer than 3 corners");
            // Corners 0 1 2 3 become 0 1 2 and 0 2 3, which suits convex polygons.
            for (size_t k = 1; k + 1 < corners.size(); ++k)
                out.triangles.emplace_back(corners[0], corners[k], corners[k + 1]);
        }
    }
    return true;
}

} // namespace ContentGen
