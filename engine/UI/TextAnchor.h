#pragma once

#include <glm/vec2.hpp>

namespace Engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// The anchor as fractions: x from the left, y from the top.
inline glm::vec2 AnchorFractionFromTopLeft(TextAnchor anchor) {
    int a = static_cast<int>(anchor);
    return {static_cast<float>(a % 3) * 0.5f, static_cast<float>(a / 3) * 0.5f};
}
}  // namespace Engine
