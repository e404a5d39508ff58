#pragma once

#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Render/Texture2D.h"

namespace Engine {

// A TrueType font through stb_truetype with a glyph atlas. Metrics are asked at any size (canvas units);
// glyphs are rasterised on first use at a whole pixel size into the atlas, which starts over (larger)
// when full. Shared by the texts that use it.
class Font {
public:
    struct Glyph {
        glm::vec2 uvMin{0}, uvMax{0};
        // The bitmap's box relative to the pen on the baseline, y up, in pixels of its size.
        glm::vec2 boxMin{0}, boxMax{0};
        bool empty = true;
    };

    // Null, with the reason in the log, when the file is missing or not a font.
    static std::shared_ptr<Font> Load(const std::filesystem::path& path);
    // DejaVu Sans from the system fonts.
    static const std::shared_ptr<Font>& Default();
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    ~Font();

    float Ascent(float size) const;
    float Descent(float size) const;  // negative
    float LineHeight(float size) const;
    float Advance(char32_t codepoint, float size) const;
    float Kerning(char32_t a, char32_t b, float size) const;
    bool HasGlyph(char32_t codepoint) const;

    // Rasterises the glyph at a whole pixel size when needed. The reference lasts until the next call.
    const Glyph& GetGlyph(char32_t codepoint, int pixelSize);
    const std::shared_ptr<Texture2D>& Atlas() const { return _atlas; }
    // Uploads glyphs added since the last call.
    void ApplyAtlas();

    struct Impl;

private:
    Font() = default;
    void ResetAtlas(int size);

    std::unique_ptr<Impl> _impl;
    std::shared_ptr<Texture2D> _atlas;
    std::unordered_map<uint64_t, Glyph> _glyphs;
    int _penX = 1, _penY = 1, _rowHeight = 0;
    bool _dirty = false;
};
}  // namespace Engine
