/*
 * Draws a triangle mesh into an image on the CPU. Vertices are rotated into view space and
 * projected without perspective, then each front-facing triangle is filled pixel by pixel against
 * a depth buffer and lit by two fixed lights. The work is done at a multiple of the requested size
 * and reduced at the end, which smooths the edges.
 */
#include "tools/ContentGen/Raster.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <glm/geometric.hpp>

namespace ContentGen {

glm::mat3 RotationXYZ(float x, float y, float z) {
    const float cx = std::cos(x), sx = std::sin(x), cy = std::cos(y), sy = std::sin(y), cz = std::cos(z),
                sz = std::sin(z);
    // glm takes matrices column by column, so each group of three numbers is a column, not a row.
    // With x at a quarter turn, rx sends +y to +z.
    const glm::mat3 rx(1, 0, 0, 0, cx, sx, 0, -sx, cx);
    const glm::mat3 ry(cy, 0, -sy, 0, 1, 0, sy, 0, cy);
    const glm::mat3 rz(cz, sz, 0, -sz, cz, 0, 0, 0, 1);
    return rz * ry * rx;
}

namespace {

float Band(float v, float bands) {
    // Pull values towards four steps, softly, so shapes read as drawn rather than photographed.
    const float steps = 4.0f;
    // Rounds to the nearest quarter: 0.6 becomes 0.5, and with bands at 0.35 the result is 0.565.
    const float q = std::floor(v * steps + 0.5f) / steps;
    return v + (q - v) * bands;
}

} // namespace

Image RenderMesh(const Mesh& mesh, int width, int height, const RenderStyle& style) {
    const int ss = std::max(1, style.supersample);
    const int w = width * ss, h = height * ss;
    Image img(w, h);
    // Larger z is nearer to the camera, so starting at minus infinity lets the first surface at a
    // pixel win.
    std::vector<float> depth(static_cast<size_t>(w * h), -std::numeric_limits<float>::infinity());

    // The floor keeps the division below finite for an empty mesh or a single point at the origin.
    const float radius = std::max(MaxRadius(mesh), 1e-6f);
    const float scale = 0.5f * style.fill * static_cast<float>(std::min(w, h)) / radius;
    const glm::vec2 centre(0.5f * static_cast<float>(w), 0.5f * static_cast<float>(h));

    std::vector<glm::vec3> screen(mesh.positions.size()), normals(mesh.positions.size());
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const glm::vec3 p = style.rotation * mesh.positions[i];
        // The model origin lands at the image centre, and y is negated because rows count
        // downwards.
        screen[i] = glm::vec3(centre.x + p.x * scale, centre.y - p.y * scale, p.z);
        // Normals use the same matrix as positions, which holds only while style.rotation is a
        // pure rotation.
        normals[i] = style.rotation * (i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 0, 1));
    }
    // Both lights are fixed in view space, so turning the mesh does not turn the lighting with it.
    const glm::vec3 key = glm::normalize(glm::vec3(-0.45f, 0.65f, 0.75f));
    const glm::vec3 fillLight = glm::normalize(glm::vec3(0.7f, -0.3f, 0.4f));

    for (const glm::ivec3& t : mesh.triangles) {
        const auto ia = static_cast<size_t>(t.x), ib = static_cast<size_t>(t.y), ic = static_cast<size_t>(t.z);
        const glm::vec3 a = screen[ia], b = screen[ib], c = screen[ic];
        // Twice the signed area. Screen points (0,10), (10,10), (0,0) run counter-clockwise to the
        // eye and give -100, so they are kept. Zero area is dropped too, which protects the
        // divisions below.
        const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (area >= 0.0f) continue; // back face (y is flipped on screen)
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
        const int x1 = std::min(w - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
        const int y1 = std::min(h - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                // Numerator and area are both negative inside the triangle, so the weights come
                // out positive there.
                const float w0 = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) / area;
                const float w1 = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) / area;
                const float w2 = 1.0f - w0 - w1;
                if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) continue;
                const float z = w0 * a.z + w1 * b.z + w2 * c.z;
                float& dz = depth[static_cast<size_t>(y * w + x)];
                // On equal depth the earlier triangle stays.
                if (z <= dz) continue;
                dz = z;
                const glm::vec3 n = glm::normalize(w0 * normals[ia] + w1 * normals[ib] + w2 * normals[ic]);
                glm::vec3 base = style.baseColor;
                if (mesh.colors.size() == mesh.positions.size())
                    base = w0 * mesh.colors[ia] + w1 * mesh.colors[ib] + w2 * mesh.colors[ic];
                const float diffuse = Band(std::max(glm::dot(n, key), 0.0f), style.bands);
                const float back = std::max(glm::dot(n, fillLight), 0.0f);
                // Zero where the surface faces the camera, 0.125 at n.z of 0.5 and 1 at the
                // silhouette.
                const float rim = std::pow(1.0f - std::max(n.z, 0.0f), 3.0f);
                const glm::vec3 half = glm::normalize(key + glm::vec3(0, 0, 1));
                const float spec = std::pow(std::max(glm::dot(n, half), 0.0f), 24.0f);
                // The constant 0.38 keeps unlit sides visible. Full diffuse light already reaches
                // 1.10 times the base, hence the clamp below.
                glm::vec3 col = base * (0.38f + 0.72f * diffuse + 0.18f * back) + glm::vec3(0.12f * spec) +
                                glm::vec3(0.10f * rim);
                img.At(x, y) = Color(glm::clamp(col, 0.0f, 1.0f), 1.0f);
            }
    }
    return ss > 1 ? img.Downsample(ss) : img;
}

} // namespace ContentGen
