/*
 * Converts between PNG bytes and Color32 pixels through stb_image, flipping rows both ways because
 * PNG stores the top row first and the engine the bottom one. Failure shows as an empty optional
 * or an empty vector, not as an exception from stb.
 */
#include "engine/Render/ImageCodec.h"

#include <cstring>

// The stb implementations stay private to this file so no other library's copy can clash with them.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image.h>
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace Engine {

std::optional<ImageCodec::Image> ImageCodec::Decode(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return std::nullopt;
    int w = 0, h = 0, channels = 0;
    // A setting of stb rather than an argument, so it is set before each load.
    stbi_set_flip_vertically_on_load(1);
    // The final 4 forces RGBA whatever the file holds; channels receives the file's own count and
    // goes unused.
    unsigned char* data =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (data == nullptr) return std::nullopt;
    Image image;
    image.width = w;
    image.height = h;
    image.pixels.resize(static_cast<size_t>(w) * h);
    // Relies on Color32 being four bytes in RGBA order.
    std::memcpy(image.pixels.data(), data, image.pixels.size() * 4);
    stbi_image_free(data);
    return image;
}

std::optional<std::pair<int, int>> ImageCodec::Size(std::span<const uint8_t> bytes) {
    int w = 0, h = 0, channels = 0;
    if (bytes.empty() ||
        stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels) == 0 ||
        w <= 0 || h <= 0)
        return std::nullopt;
    return std::make_pair(w, h);
}

std::vector<uint8_t> ImageCodec::EncodePNG(int width, int height, std::span<const Color32> pixels) {
    std::vector<uint8_t> out;
    // The count must match exactly: 2 x 3 needs 6 pixels, or stb would read past the span.
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height) return out;
    stbi_flip_vertically_on_write(1);
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* bytes = static_cast<std::vector<uint8_t>*>(context);
            auto* p = static_cast<uint8_t*>(data);
            // Appends, so output arriving in several pieces would still join up.
            bytes->insert(bytes->end(), p, p + size);
        },
        &out, width, height, 4, pixels.data(), width * 4);
    return out;
}
}  // namespace Engine
