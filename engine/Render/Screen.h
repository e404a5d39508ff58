#pragma once

#include <glm/vec2.hpp>

namespace Engine {

// The size in pixels of what the game draws into: the window's drawable area, or the headless size.
// Screen positions are pixels from the bottom-left corner, y up.
class Screen {
public:
    static int Width() { return _width; }
    static int Height() { return _height; }
    static glm::ivec2 Size() { return {_width, _height}; }
    static void SetSize(int width, int height);

private:
    static inline int _width = 540;
    static inline int _height = 960;
};
}  // namespace Engine
