/*
 * Produces repeatable noise from coordinates and a seed, with no stored state. Integer lattice
 * points are hashed to values in -1..1; the noise functions blend these smoothly, the fbm
 * functions sum octaves of that, and the cell function uses them to scatter points. The tiling
 * variants wrap lattice indices before hashing, so opposite edges match. TileNoise2 takes lattice
 * units, while TileFbm2 and TileCells2 take x and y in whole tiles, 0 to 1.
 */
#include "tools/ContentGen/Noise.h"

#include <cmath>

namespace ContentGen {
namespace {

// Rotating between the coordinates makes their order matter. Unsigned overflow wraps by
// definition, which keeps results repeatable; changing any constant changes all noise.
std::uint32_t Hash(std::int32_t x, std::int32_t y, std::int32_t z, std::uint32_t seed) {
    std::uint32_t h = seed * 0x27d4eb2du;
    h ^= static_cast<std::uint32_t>(x) * 0x85ebca6bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xc2b2ae35u;
    h = (h << 11) | (h >> 21);
    h ^= static_cast<std::uint32_t>(z) * 0x165667b1u;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

float Lattice(std::int32_t x, std::int32_t y, std::int32_t z, std::uint32_t seed) {
    // The top 24 bits fit a float exactly: 0 maps to -1 and 16777215 to about 1.
    return static_cast<float>(Hash(x, y, z, seed) >> 8) * (2.0f / 16777215.0f) - 1.0f;
}

// Slope and curvature are zero at 0 and 1, so neighbouring cells join without creases.
float Smooth(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

int Wrap(int i, int period) {
    // % keeps the sign of i: -1 % 4 is -1, which becomes 3.
    int m = i % period;
    return m < 0 ? m + period : m;
}

} // namespace

float ValueNoise3(glm::vec3 p, std::uint32_t seed) {
    // A plain cast would round -0.3 to 0 and leave a negative fraction; floor gives cell -1 and
    // fraction 0.7.
    const float fx = std::floor(p.x), fy = std::floor(p.y), fz = std::floor(p.z);
    const auto ix = static_cast<std::int32_t>(fx), iy = static_cast<std::int32_t>(fy), iz = static_cast<std::int32_t>(fz);
    const float tx = Smooth(p.x - fx), ty = Smooth(p.y - fy), tz = Smooth(p.z - fz);
    float c[2][2];
    for (int dz = 0; dz < 2; ++dz)
        for (int dy = 0; dy < 2; ++dy)
            c[dz][dy] = Lerp(Lattice(ix, iy + dy, iz + dz, seed), Lattice(ix + 1, iy + dy, iz + dz, seed), tx);
    return Lerp(Lerp(c[0][0], c[0][1], ty), Lerp(c[1][0], c[1][1], ty), tz);
}

// Dividing by the summed amplitudes keeps the range at -1..1 for any octave count from 1 up.
float Fbm3(glm::vec3 p, std::uint32_t seed, int octaves, float gain) {
    float sum = 0.0f, amp = 1.0f, norm = 0.0f;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * ValueNoise3(p, seed + static_cast<std::uint32_t>(o) * 101u);
        norm += amp;
        amp *= gain;
        // The offset and the uneven factor keep the octaves' lattice points from coinciding, as
        // they otherwise would at the origin.
        p = p * 2.03f + glm::vec3(17.1f, 5.3f, 9.7f);
    }
    return sum / norm;
}

float TileNoise2(float x, float y, int period, std::uint32_t seed) {
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const float tx = Smooth(x - fx), ty = Smooth(y - fy);
    // With period 4, x = 3.5 blends columns 3 and 0.
    const int x0 = Wrap(ix, period), x1 = Wrap(ix + 1, period), y0 = Wrap(iy, period), y1 = Wrap(iy + 1, period);
    return Lerp(Lerp(Lattice(x0, y0, 0, seed), Lattice(x1, y0, 0, seed), tx),
                Lerp(Lattice(x0, y1, 0, seed), Lattice(x1, y1, 0, seed), tx), ty);
}

float TileFbm2(float x, float y, int basePeriod, std::uint32_t seed, int octaves, float gain) {
    float sum = 0.0f, amp = 1.0f, norm = 0.0f;
    int period = basePeriod;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * TileNoise2(x * static_cast<float>(period), y * static_cast<float>(period), period,
                                seed + static_cast<std::uint32_t>(o) * 131u);
        norm += amp;
        amp *= gain;
        // Whole-number doubling lets every octave close at the tile's edge.
        period *= 2;
    }
    return sum / norm;
}

// Returns the distance, in cells, to the nearest scattered point among the 3x3 cells around the
// position.
float TileCells2(float x, float y, int cells, std::uint32_t seed, float* secondOut) {
    const float gx = x * static_cast<float>(cells), gy = y * static_cast<float>(cells);
    const int cx = static_cast<int>(std::floor(gx)), cy = static_cast<int>(std::floor(gy));
    float best = 1e9f, second = 1e9f;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int px = cx + dx, py = cy + dy;
            // Only the jitter uses wrapped indices; the distance uses px and py, so a neighbour
            // across the edge stays adjacent.
            const int wx = Wrap(px, cells), wy = Wrap(py, cells);
            // Keeps each point within 0.05..0.95 of its cell.
            const float jx = 0.5f + 0.45f * Lattice(wx, wy, 1, seed);
            const float jy = 0.5f + 0.45f * Lattice(wx, wy, 2, seed);
            const float ddx = static_cast<float>(px) + jx - gx, ddy = static_cast<float>(py) + jy - gy;
            const float d = std::sqrt(ddx * ddx + ddy * ddy);
            if (d < best) {
                second = best;
                best = d;
            } else if (d < second) {
                second = d;
            }
        }
    if (secondOut != nullptr) *secondOut = second;
    return best;
}

} // namespace ContentGen
