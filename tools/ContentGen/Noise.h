#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

namespace ContentGen {

// Gradient-free value noise on an integer lattice, smoothstep-interpolated. Output in [-1, 1].
float ValueNoise3(glm::vec3 p, std::uint32_t seed);
// Fractal sum of octaves, each at double frequency and `gain` amplitude.
float Fbm3(glm::vec3 p, std::uint32_t seed, int octaves, float gain = 0.5f);

// 2D noise that tiles with `period` lattice cells in both directions (x, y in cells).
float TileNoise2(float x, float y, int period, std::uint32_t seed);
// Tileable fractal noise; x and y in [0, 1) map onto one tile.
float TileFbm2(float x, float y, int basePeriod, std::uint32_t seed, int octaves, float gain = 0.5f);
// Tileable cellular noise: distance to the nearest of `cells`^2 jittered points, x and y in [0, 1).
float TileCells2(float x, float y, int cells, std::uint32_t seed, float* secondOut = nullptr);

} // namespace ContentGen
