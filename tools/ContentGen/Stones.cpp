#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "tools/ContentGen/Generators.h"
#include "tools/ContentGen/Noise.h"
#include "tools/ContentGen/Random.h"

namespace ContentGen {
namespace {

// How a kind's rock is shaped; values are in units of a rock's radius.
struct StoneShape {
    glm::vec3 axes;   // squash before detail
    float lumps;      // low-frequency bulges
    float knobs;      // sharp round knobs (nodules)
    float layers;     // horizontal bedding ridges
    int cuts;         // flat fracture facets
    float cutDepth;
    float grain;      // fine roughness
    float spindle;    // tapering towards both ends along x (volcanic bombs)
};

StoneShape ShapeOf(const std::string& id) {
    if (id == "tutorialstone") return {{1.0f, 0.78f, 0.9f}, 0.10f, 0.0f, 0.0f, 3, 0.10f, 0.015f, 0.0f};
    if (id == "limestone") return {{1.0f, 0.74f, 0.88f}, 0.10f, 0.0f, 0.02f, 7, 0.16f, 0.02f, 0.0f};
    if (id == "flintnodule") return {{1.0f, 0.8f, 0.9f}, 0.12f, 0.16f, 0.0f, 1, 0.08f, 0.015f, 0.0f};
    if (id == "sandstone") return {{1.0f, 0.72f, 0.9f}, 0.08f, 0.0f, 0.05f, 6, 0.14f, 0.02f, 0.0f};
    if (id == "concretion") return {{1.0f, 0.86f, 0.94f}, 0.06f, 0.04f, 0.0f, 0, 0.0f, 0.015f, 0.0f};
    if (id == "clay") return {{1.0f, 0.74f, 0.9f}, 0.16f, 0.0f, 0.015f, 3, 0.10f, 0.01f, 0.0f};
    if (id == "sideritenodule") return {{1.0f, 0.8f, 0.86f}, 0.08f, 0.05f, 0.0f, 0, 0.0f, 0.012f, 0.1f};
    if (id == "permafrost") return {{1.0f, 0.76f, 0.9f}, 0.08f, 0.0f, 0.0f, 9, 0.18f, 0.02f, 0.0f};
    if (id == "boulder") return {{1.0f, 0.82f, 0.92f}, 0.12f, 0.0f, 0.0f, 4, 0.07f, 0.012f, 0.0f};
    if (id == "tuff") return {{1.0f, 0.76f, 0.9f}, 0.14f, 0.03f, 0.0f, 4, 0.10f, 0.035f, 0.0f};
    return {{1.0f, 0.8f, 0.8f}, 0.07f, 0.0f, 0.0f, 2, 0.06f, 0.015f, 0.32f}; // basaltbomb
}

glm::vec3 RandomDirection(Random& rng) {
    for (;;) {
        const glm::vec3 v(rng.Range(-1, 1), rng.Range(-1, 1), rng.Range(-1, 1));
        const float l = glm::length(v);
        if (l > 0.1f && l <= 1.0f) return v / l;
    }
}

} // namespace

Mesh MakeStone(const StoneKind& kind, int variant) {
    const std::string name = std::string(kind.meshes) + "_" + static_cast<char>('a' + variant);
    Random rng(SeedOf(name.c_str()));
    const StoneShape shape = ShapeOf(kind.id);
    const auto seed = static_cast<std::uint32_t>(rng.Next());

    // 9^3 cube grid: 972 triangles, evenly spread once pushed onto a sphere.
    Mesh mesh = BoxGrid(9, 9, 9);
    const glm::vec3 axes = shape.axes * glm::vec3(1.0f, rng.Range(0.9f, 1.0f), rng.Range(0.8f, 1.0f));
    const glm::vec3 offset(rng.Range(0, 50), rng.Range(0, 50), rng.Range(0, 50));
    for (glm::vec3& p : mesh.positions) {
        const glm::vec3 d = glm::normalize(p);
        float r = 1.0f + 1.7f * shape.lumps * Fbm3(d * 1.4f + offset, seed, 3);
        if (shape.knobs > 0.0f) {
            const float k = std::max(0.0f, Fbm3(d * 3.2f + offset, seed + 7, 2) + 0.05f);
            r += shape.knobs * std::sqrt(k);
        }
        r += shape.grain * Fbm3(d * 9.0f + offset, seed + 3, 2);
        glm::vec3 q = d * r * axes;
        if (shape.layers > 0.0f) {
            // Bedding: terraces in y, so the outline steps like stacked beds.
            const float band = q.y * 7.0f + 0.6f * ValueNoise3(q * 2.0f + offset, seed + 5);
            q += d * (shape.layers * (std::fabs(std::fmod(band, 1.0f)) - 0.5f));
        }
        if (shape.spindle > 0.0f) {
            const float t = q.x * q.x;
            q.y *= 1.0f - shape.spindle * t;
            q.z *= 1.0f - shape.spindle * t;
            q.x *= 1.0f + 0.25f * shape.spindle;
            const float twist = 0.9f * q.x * shape.spindle;
            q = glm::vec3(q.x, std::cos(twist) * q.y - std::sin(twist) * q.z,
                          std::sin(twist) * q.y + std::cos(twist) * q.z);
        }
        p = q;
    }
    // Flat facets where the rock broke off: everything past a random plane is pressed onto it.
    for (int c = 0; c < shape.cuts; ++c) {
        const glm::vec3 n = RandomDirection(rng);
        const float plane = 1.0f - 1.5f * shape.cutDepth * rng.Range(0.5f, 1.2f);
        for (glm::vec3& p : mesh.positions) {
            const float s = glm::dot(p, n) * (1.0f / glm::length(axes * n)) - plane;
            if (s > 0.0f) p -= n * (s * 0.92f * glm::length(axes * n));
        }
    }
    CenterOnBounds(mesh);
    const glm::vec3 size = BoundsSize(mesh);
    const float maxSize = std::max({size.x, size.y, size.z});
    Scale(mesh, glm::vec3(0.95f / maxSize));
    // A fossil of radius 0.30 sits at the centre; keep every vertex clear of it.
    for (glm::vec3& p : mesh.positions) {
        const float l = glm::length(p);
        if (l < 0.335f) p *= 0.335f / l;
    }
    FlipIfInsideOut(mesh);
    ComputeNormals(mesh);
    return mesh;
}

void GenerateStones(Output& out) {
    if (!out.Wants("meshes")) return;
    for (const StoneKind& kind : StoneKinds())
        for (int v = 0; v < kind.variants; ++v) {
            const Mesh mesh = MakeStone(kind, v);
            out.Obj("meshes/stones/" + std::string(kind.meshes) + "_" + static_cast<char>('a' + v) + ".obj", mesh,
                    1.0f, "stone_mesh");
        }
}

} // namespace ContentGen
