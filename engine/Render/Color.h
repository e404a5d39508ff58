#pragma once

#include <cstdint>

#include <glm/vec4.hpp>
#include <glm/gtc/type_precision.hpp>

namespace Engine {

// Colours are linear RGBA floats in [0, 1]; Color32 is the byte form stored in textures.
using Color = glm::vec4;
using Color32 = glm::u8vec4;

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
}  // namespace Colors

Color32 ToColor32(const Color& color);
Color ToColor(const Color32& color);
}  // namespace Engine
