#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/Render/Color.h"

namespace Engine {

// PNG decoding and encoding through stb_image; rows bottom-up in memory, as Texture2D keeps them.
struct ImageCodec {
    struct Image {
        int width = 0;
        int height = 0;
        std::vector<Color32> pixels;
    };
    static std::optional<Image> Decode(std::span<const uint8_t> bytes);
    // The size a decode would give, read from the header alone; null when the bytes are no picture.
    static std::optional<std::pair<int, int>> Size(std::span<const uint8_t> bytes);
    static std::vector<uint8_t> EncodePNG(int width, int height, std::span<const Color32> pixels);
};
}  // namespace Engine
