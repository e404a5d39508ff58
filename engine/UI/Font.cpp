/*
 * Loads a font file into memory, answers metric questions by scaling unscaled values cached per
 * codepoint, and packs glyph bitmaps into one atlas texture in rows as they are first asked for.
 * Load is the only way in: it fills the Impl that every metric and glyph call reads, and creates
 * the atlas. GetGlyph edits the atlas pixels and marks them dirty, so ApplyAtlas has to run after
 * the glyphs of a frame are fetched and before they are drawn. When the atlas fills up, all glyphs
 * are dropped and the UVs handed out earlier no longer match.
 */
#include "engine/UI/Font.h"

#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_truetype.h>
#pragma GCC diagnostic pop

#include "engine/Core/Log.h"

namespace Engine {

// stbtt_fontinfo keeps a pointer into bytes, so the buffer must not be resized or replaced once
// the font is initialised.
struct Font::Impl {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, lineGap = 0;
    // Unscaled metrics by codepoint and pair, since stb looks each one up through the font's tables.
    std::unordered_map<char32_t, int> advances;
    // The first codepoint sits in the high 32 bits of the key and the second in the low ones, so
    // the pairs (a, b) and (b, a) stay distinct.
    std::unordered_map<uint64_t, int> kerning;
    // Em-based scale: a size of s makes the em square s units tall.
    float Scale(float size) const { return stbtt_ScaleForMappingEmToPixels(&info, size); }
};

// Defined here because destroying the unique_ptr needs the complete Impl, which the header only
// declares.
Font::~Font() = default;

namespace {
// Reads count bytes, most significant first: 01 02 gives 258. The caller makes sure that they lie
// inside the buffer.
uint32_t BigEndian(const std::vector<unsigned char>& bytes, size_t at, int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | bytes[at + static_cast<size_t>(i)];
    return value;
}

// stb_truetype trusts its input and reads past the buffer of a file that is no font, so the font's table
// directory is checked to lie inside the file first. The offset of the font in the file, or -1.
int FontOffset(const std::vector<unsigned char>& bytes) {
    if (bytes.size() < 12) return -1;
    // For a font collection, index 0 selects its first font, whose offset is then not 0.
    int offset = stbtt_GetFontOffsetForIndex(bytes.data(), 0);
    if (offset < 0 || static_cast<size_t>(offset) + 12 > bytes.size()) return -1;
    size_t start = static_cast<size_t>(offset);
    size_t tables = BigEndian(bytes, start + 4, 2);
    // A 12-byte header is followed by one 16-byte record per table, so 10 tables need 172 bytes
    // from the start of the font.
    if (start + 12 + tables * 16 > bytes.size()) return -1;
    for (size_t i = 0; i < tables; ++i) {
        size_t record = start + 12 + i * 16;
        // A record holds the table's offset at 8 and its length at 12. The sum is taken in 64
        // bits, since in 32 a huge offset plus a length could wrap to a small number and pass the
        // check.
        uint64_t end = uint64_t{BigEndian(bytes, record + 8, 4)} + BigEndian(bytes, record + 12, 4);
        if (end > bytes.size()) return -1;
    }
    return offset;
}
}  // namespace

std::shared_ptr<Font> Font::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Cannot open font " + path.string());
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font());
    font->_impl = std::make_unique<Impl>();
    Impl& impl = *font->_impl;
    impl.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    int offset = FontOffset(impl.bytes);
    if (offset < 0 || !stbtt_InitFont(&impl.info, impl.bytes.data(), offset)) {
        Log::Error("Not a TrueType font: " + path.string());
        return nullptr;
    }
    stbtt_GetFontVMetrics(&impl.info, &impl.ascent, &impl.descent, &impl.lineGap);
    // Done before the font is handed out, so Atlas() is set and GetGlyph has a width to pack
    // against.
    font->ResetAtlas(1024);
    return font;
}

// The load is tried once, on first use. If it fails, the null result is kept and returned for the
// rest of the run.
const std::shared_ptr<Font>& Font::Default() {
    static const std::shared_ptr<Font> font = Load(kDefaultPath);
    return font;
}

float Font::Ascent(float size) const { return static_cast<float>(_impl->ascent) * _impl->Scale(size); }
float Font::Descent(float size) const { return static_cast<float>(_impl->descent) * _impl->Scale(size); }
float Font::LineHeight(float size) const {
    // The descent is negative, so subtracting it adds its depth: 1900 - (-480) + 0 gives 2380 font
    // units.
    return static_cast<float>(_impl->ascent - _impl->descent + _impl->lineGap) * _impl->Scale(size);
}

float Font::Advance(char32_t cp, float size) const {
    // Inserts a placeholder 0 and fills it through the iterator only if it is new, which saves a
    // second lookup. The cache lives behind _impl, so even this const method writes to it.
    auto [it, added] = _impl->advances.try_emplace(cp, 0);
    if (added) {
        int bearing = 0;
        stbtt_GetCodepointHMetrics(&_impl->info, static_cast<int>(cp), &it->second, &bearing);
    }
    return static_cast<float>(it->second) * _impl->Scale(size);
}

float Font::Kerning(char32_t a, char32_t b, float size) const {
    auto [it, added] = _impl->kerning.try_emplace(uint64_t{a} << 32 | b, 0);
    if (added)
        it->second = stbtt_GetCodepointKernAdvance(&_impl->info, static_cast<int>(a), static_cast<int>(b));
    return static_cast<float>(it->second) * _impl->Scale(size);
}

// Glyph index 0 is the font's missing-glyph shape, so it means the codepoint is not covered.
bool Font::HasGlyph(char32_t cp) const { return stbtt_FindGlyphIndex(&_impl->info, static_cast<int>(cp)) != 0; }

// Resizes the existing texture instead of replacing it, so holders of the Atlas() pointer keep
// seeing the current one. They still have to fetch their glyphs again, as the old UVs are void.
void Font::ResetAtlas(int size) {
    if (!_atlas) _atlas = std::make_shared<Texture2D>(size, size, "Font atlas");
    else _atlas->Resize(size, size);
    // White even where transparent, so filtering at a glyph's edge blends only the alpha and draws
    // no dark fringe.
    _atlas->Fill({255, 255, 255, 0});
    _glyphs.clear();
    _penX = _penY = 1;
    _rowHeight = 0;
    _dirty = true;
}

const Font::Glyph& Font::GetGlyph(char32_t cp, int pixelSize) {
    uint64_t key = (static_cast<uint64_t>(pixelSize) << 32) | cp;
    if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
    float scale = _impl->Scale(static_cast<float>(pixelSize));
    int x0, y0, x1, y1;
    stbtt_GetCodepointBitmapBox(&_impl->info, static_cast<int>(cp), scale, scale, &x0, &y0, &x1, &y1);
    int w = x1 - x0, h = y1 - y0;
    Glyph glyph;
    // A glyph without ink, such as a space, skips the atlas but is still cached, with empty left
    // true.
    if (w > 0 && h > 0) {
        int atlasSize = _atlas->Width();
        // Starts a new row when the glyph and its one-pixel gap do not fit: with the pen at 1000
        // and a width of 30, 1031 is beyond 1024. The gap keeps neighbours from bleeding into each
        // other.
        if (_penX + w + 1 > atlasSize) {
            _penX = 1;
            _penY += _rowHeight + 1;
            _rowHeight = 0;
        }
        if (_penY + h + 1 > atlasSize) {
            // Full: start over at twice the size (up to 4096), dropping every glyph.
            ResetAtlas(std::min(atlasSize * 2, 4096));
            return GetGlyph(cp, pixelSize);
        }
        std::vector<unsigned char> bitmap(static_cast<size_t>(w) * h);
        stbtt_MakeCodepointBitmap(&_impl->info, bitmap.data(), w, h, w, scale, scale, static_cast<int>(cp));
        // stb rows run top-down; the atlas keeps rows bottom-up, as every Texture2D.
        auto pixels = _atlas->EditPixels32();
        for (int row = 0; row < h; ++row)
            for (int col = 0; col < w; ++col) {
                // Flips the rows: with _penY 1 and h 10, stb's top row 0 goes to atlas row 10 and
                // row 9 to row 1.
                int ty = _penY + (h - 1 - row);
                pixels[static_cast<size_t>(ty) * atlasSize + _penX + col] = {255, 255, 255, bitmap[static_cast<size_t>(row) * w + col]};
            }
        float inv = 1.0f / static_cast<float>(atlasSize);
        glyph.uvMin = {static_cast<float>(_penX) * inv, static_cast<float>(_penY) * inv};
        glyph.uvMax = {static_cast<float>(_penX + w) * inv, static_cast<float>(_penY + h) * inv};
        // stb's box has y down from the baseline, so the y values are negated and swap roles: y0 =
        // -12 and y1 = 3 become a box from -3 to 12.
        glyph.boxMin = {static_cast<float>(x0), static_cast<float>(-y1)};
        glyph.boxMax = {static_cast<float>(x1), static_cast<float>(-y0)};
        glyph.empty = false;
        _penX += w + 1;
        // The tallest glyph so far decides how far down the next row begins.
        _rowHeight = std::max(_rowHeight, h);
        _dirty = true;
    }
    return _glyphs.emplace(key, glyph).first->second;
}

void Font::ApplyAtlas() {
    if (!_dirty) return;
    _atlas->Apply();
    _dirty = false;
}
}  // namespace Engine
