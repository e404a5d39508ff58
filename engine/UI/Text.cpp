/*
 * Turns a UTF-8 string into coloured glyph quads. Parse decodes the text and resolves colour tags
 * into one colour per character, LayOut breaks these into lines and places pens on baselines, and
 * Populate fetches the glyph images and emits the rectangles. The layout is kept in _drawn
 * together with the inputs it was made from, and is redone only when one of them changes. The
 * preferred sizes run the same LayOut with limits lifted.
 */
#include "engine/UI/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "engine/UI/UiCodecs.h"

namespace Engine {
namespace {
// Decodes one UTF-8 sequence; malformed bytes become U+FFFD.
char32_t NextCodepoint(std::string_view s, size_t& i) {
    auto c = static_cast<unsigned char>(s[i]);
    // The high bits of the lead byte give the number of continuation bytes; -1 marks a byte that
    // cannot start a sequence.
    int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0) {
        ++i;
        return 0xFFFD;
    }
    // Keeps the payload bits of the lead byte. For E2 82 AC the mask is 0x0F, leaving 2, and the
    // two following bytes bring it to 0x20AC.
    char32_t cp = extra == 0 ? c : (c & (0x7F >> (extra + 1)));
    for (int k = 1; k <= extra; ++k) {
        if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
            // Skips only the bytes accepted so far, so the one that broke the sequence is read
            // again as a possible start. As k is at least 1, the index still advances.
            i += k;
            return 0xFFFD;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    }
    i += extra + 1;
    return cp;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct LineBreaker {
    const Font& font;
    float size;
    float Width(const std::vector<Text::Char>& chars, size_t from, size_t to) const {
        float w = 0;
        // Trailing spaces do not count towards alignment.
        while (to > from && chars[to - 1].codepoint == U' ') --to;
        for (size_t i = from; i < to; ++i) {
            w += font.Advance(chars[i].codepoint, size);
            // Kerning counts only between characters inside the range, as in LayOut's pen
            // movement, so the measured and drawn widths agree.
            if (i + 1 < to) w += font.Kerning(chars[i].codepoint, chars[i + 1].codepoint, size);
        }
        return w;
    }
};
}  // namespace

Text::Text() : _font(Font::Default()) {}

void Text::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    r("text", _text)("font", _font)("fontSize", _fontSize)("alignment", _alignment);
    r("horizontalOverflow", _horizontalOverflow)("verticalOverflow", _verticalOverflow);
    r("lineSpacing", _lineSpacing)("richText", _richText);
    // The setter turns a loaded size of zero or less into 1.
    SetFontSize(_fontSize);
}

std::optional<Color> Text::ParseColor(std::string_view value) {
    // Strips one pair of matching quotes; the length check keeps a lone quote from matching
    // itself.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (!value.empty() && value[0] == '#') {
        std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        // Alpha stays 1 when only six digits are given. "#FF8000" gives 1, 128 / 255 = 0.502 and
        // 0.
        float parts[4] = {1, 1, 1, 1};
        for (size_t k = 0; k < hex.size() / 2; ++k) {
            int hi = HexDigit(hex[2 * k]), lo = HexDigit(hex[2 * k + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            parts[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return Color(parts[0], parts[1], parts[2], parts[3]);
    }
    static const std::unordered_map<std::string_view, uint32_t> names = {
        {"aqua", 0x00ffff}, {"black", 0x000000}, {"blue", 0x0000ff}, {"brown", 0xa52a2a}, {"cyan", 0x00ffff},
        {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff}, {"green", 0x008000}, {"grey", 0x808080}, {"gray", 0x808080},
        {"lightblue", 0xadd8e6}, {"lime", 0x00ff00}, {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080},
        {"olive", 0x808000}, {"orange", 0xffa500}, {"purple", 0x800080}, {"red", 0xff0000}, {"silver", 0xc0c0c0},
        {"teal", 0x008080}, {"white", 0xffffff}, {"yellow", 0xffff00}};
    // The match is exact, so "Red" is not found.
    auto it = names.find(value);
    if (it == names.end()) return std::nullopt;
    uint32_t v = it->second;
    return Color(static_cast<float>((v >> 16) & 0xff) / 255.0f, static_cast<float>((v >> 8) & 0xff) / 255.0f,
                 static_cast<float>(v & 0xff) / 255.0f, 1.0f);
}

// Open colour tags form a stack with the base colour at the bottom. A tag that is unknown,
// unclosed or has an unreadable colour is not consumed, so its characters come out as ordinary
// text.
std::vector<Text::Char> Text::Parse(std::string_view text, const Color& baseColor, bool richText) {
    std::vector<Char> chars;
    // Each character takes at least one byte, so the byte count is enough room.
    chars.reserve(text.size());
    std::vector<Color> colors{baseColor};
    size_t i = 0;
    while (i < text.size()) {
        if (richText && text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                if (tag.starts_with("color=")) {
                    if (auto color = ParseColor(tag.substr(6))) {
                        // The tag's alpha multiplies the label's own.
                        colors.push_back(Color(glm::vec3(*color), color->a * baseColor.a));
                        i = close + 1;
                        continue;
                    }
                } else if (tag == "/color" && colors.size() > 1) {
                    // Reached only with a tag's colour on top, so the base colour is never popped
                    // and colors.back() stays valid.
                    colors.pop_back();
                    i = close + 1;
                    continue;
                }
            }
        }
        char32_t cp = NextCodepoint(text, i);
        // Dropped so that a carriage return before a line feed adds no character of its own.
        if (cp == U'\r') continue;
        chars.push_back(Char{cp, colors.back()});
    }
    return chars;
}

// Works in three steps: break the characters into ranges, decide how many lines to keep, then
// place each kept line by the alignment. Without a font the layout is empty.
Text::Layout Text::LayOut(const RectTransform::Rect& rect) const {
    Layout layout;
    if (!_font) return layout;
    const Font& font = *_font;
    std::vector<Char> chars = Parse(_text, _color, _richText);
    LineBreaker measure{font, _fontSize};
    bool wrap = _horizontalOverflow == HorizontalWrapMode::Wrap;
    float maxWidth = rect.width;

    // Lines as [from, to) ranges into chars.
    std::vector<std::pair<size_t, size_t>> lines;
    size_t lineStart = 0;
    float width = 0;
    size_t lastSpace = std::numeric_limits<size_t>::max();
    for (size_t i = 0; i < chars.size(); ++i) {
        char32_t cp = chars[i].codepoint;
        if (cp == U'\n') {
            lines.emplace_back(lineStart, i);
            lineStart = i + 1;
            width = 0;
            lastSpace = std::numeric_limits<size_t>::max();
            continue;
        }
        float advance = font.Advance(cp, _fontSize);
        if (i > lineStart) advance += font.Kerning(chars[i - 1].codepoint, cp, _fontSize);
        // Spaces never cause a break; they may hang past the edge. Requiring i > lineStart gives
        // each wrapped line at least one character, even when that character is wider than the
        // rect. The 0.01 absorbs rounding.
        if (wrap && cp != U' ' && i > lineStart && width + advance > maxWidth + 0.01f) {
            if (lastSpace != std::numeric_limits<size_t>::max() && lastSpace >= lineStart) {
                // The space itself belongs to neither line. If "ab cd" overflows at the d, the
                // lines become [0, 2) and a new one starting at 3.
                lines.emplace_back(lineStart, lastSpace);
                lineStart = lastSpace + 1;
            } else {
                // A word with no space before it on the line is split in front of the character
                // that overflows.
                lines.emplace_back(lineStart, i);
                lineStart = i;
            }
            lastSpace = std::numeric_limits<size_t>::max();
            // Measured up to and including character i, because the continue skips the addition
            // below.
            width = measure.Width(chars, lineStart, i + 1);
            continue;
        }
        if (cp == U' ') lastSpace = i;
        width += advance;
    }
    // Added unconditionally, so empty text counts as one line and a final newline opens another.
    lines.emplace_back(lineStart, chars.size());

    float lineHeight = font.LineHeight(_fontSize) * _lineSpacing;
    size_t keep = lines.size();
    if (_verticalOverflow == VerticalWrapMode::Truncate && lineHeight > 0) {
        float fits = std::floor((rect.height + 0.01f) / lineHeight);
        // Compared as floats before the cast, since the count can be far too large for an integer
        // when the rect is unbounded. A height of 50 with lines of 16 keeps 3.
        if (fits < static_cast<float>(keep)) keep = fits > 0 ? static_cast<size_t>(fits) : 0;
    }
    layout.lineCount = static_cast<int>(keep);
    layout.height = lineHeight * static_cast<float>(keep);
    glm::vec2 fraction = AnchorFractionFromTopLeft(_alignment);
    // Local y grows upwards. For a rect height of 100, a text height of 40 and a fraction of 0.5,
    // the block starts 30 below the top edge.
    float top = rect.y + rect.height - (rect.height - layout.height) * fraction.y;
    for (size_t l = 0; l < keep; ++l) {
        auto [from, to] = lines[l];
        // Trailing spaces are left out of this width but still get glyphs below, so they do not
        // shift the aligned text.
        float lineWidth = measure.Width(chars, from, to);
        layout.width = std::max(layout.width, lineWidth);
        float x = rect.x + (rect.width - lineWidth) * fraction.x;
        float baseline = top - font.Ascent(_fontSize) - lineHeight * static_cast<float>(l);
        for (size_t i = from; i < to; ++i) {
            layout.glyphs.push_back({chars[i].codepoint, {x, baseline}, chars[i].color});
            x += font.Advance(chars[i].codepoint, _fontSize);
            if (i + 1 < to) x += font.Kerning(chars[i].codepoint, chars[i + 1].codepoint, _fontSize);
        }
    }
    return layout;
}

float Text::GetPreferredWidth() {
    RectTransform::Rect unbounded{0, 0, std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Text::Layout layout;
    HorizontalWrapMode wrap = _horizontalOverflow;
    // LayOut reads the wrap mode from the member, so it is switched for this call and put back
    // afterwards. Line widths are measured apart from glyph positions, so the huge rect does not
    // affect the result.
    _horizontalOverflow = HorizontalWrapMode::Overflow;
    layout = LayOut(unbounded);
    _horizontalOverflow = wrap;
    return layout.width;
}

float Text::GetPreferredHeight() {
    RectTransform::Rect rect = GetRectTransform().GetRect();
    // Keeps the current width, so wrapping matches the rect, while the height limit and truncation
    // are lifted to count every line.
    rect.height = std::numeric_limits<float>::max();
    VerticalWrapMode vertical = _verticalOverflow;
    _verticalOverflow = VerticalWrapMode::Overflow;
    float height = LayOut(rect).height;
    _verticalOverflow = vertical;
    return height;
}

bool Text::SameInputs(const LayoutInputs& in, const RectTransform::Rect& rect) const {
    // The text is compared last, so a long string is read only when all else matches.
    return in.font == _font && in.fontSize == _fontSize && in.alignment == _alignment &&
           in.horizontalOverflow == _horizontalOverflow && in.verticalOverflow == _verticalOverflow &&
           in.lineSpacing == _lineSpacing && in.richText == _richText && in.color == _color &&
           in.rect[0] == rect.x && in.rect[1] == rect.y && in.rect[2] == rect.width &&
           in.rect[3] == rect.height && in.text == _text;
}

void Text::Populate(UiVertexSink& sink, const RectTransform::Rect& rect) {
    if (!_font || _text.empty()) return;
    float scale = sink.Scale();
    // Glyphs need a whole pixel size: 14 at scale 1.25 is 17.5 and rounds to 18.
    int pixelSize = static_cast<int>(std::lround(_fontSize * scale));
    if (pixelSize < 1 || scale <= 0) return;
    // The sink's scale is not among the inputs because the layout is in local units; a new scale
    // changes only the glyph images fetched below.
    if (!_drawnFrom || !SameInputs(*_drawnFrom, rect)) {
        _drawn = LayOut(rect);
        _drawnFrom = LayoutInputs{_text,
                                  _font,
                                  _fontSize,
                                  _alignment,
                                  _horizontalOverflow,
                                  _verticalOverflow,
                                  _lineSpacing,
                                  _richText,
                                  _color,
                                  {rect.x, rect.y, rect.width, rect.height}};
    }
    const Layout& layout = _drawn;
    sink.SetTexture(_font->Atlas().get());
    // The glyphs are rasterised at the on-screen size; their boxes come back in pixels of that size.
    float toLocal = _fontSize / static_cast<float>(pixelSize);
    for (const PlacedGlyph& g : layout.glyphs) {
        const Font::Glyph& glyph = _font->GetGlyph(g.codepoint, pixelSize);
        if (glyph.empty) continue;
        glm::vec2 min = g.pen + glyph.boxMin * toLocal, max = g.pen + glyph.boxMax * toLocal;
        sink.Rect(min, max, {glyph.uvMin.x, glyph.uvMin.y, glyph.uvMax.x, glyph.uvMax.y}, g.color);
    }
    // Runs once, after the loop has requested all the glyphs of the label.
    _font->ApplyAtlas();
}
}  // namespace Engine
