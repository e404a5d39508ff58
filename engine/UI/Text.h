#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/UI/Font.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/UI/TextAnchor.h"

namespace Engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// A UTF-8 label in its rect: font (DejaVu Sans unless set), size in canvas units, colour, alignment,
// wrapping at the rect's width, lines that do not fit cut (Truncate) or kept, and <color=...>...</color>
// tags (#RRGGBB, #RRGGBBAA or a colour name) when rich text is on. No best fit.
class Text final : public Graphic, public ILayoutElement {
public:
    struct Char {
        char32_t codepoint;
        Color color;
    };
    struct PlacedGlyph {
        char32_t codepoint;
        glm::vec2 pen;  // on the baseline, local units
        Color color;
    };
    struct Layout {
        std::vector<PlacedGlyph> glyphs;
        int lineCount = 0;
        float width = 0;   // the widest line
        float height = 0;  // lines times the line height
    };

    Text();

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    const std::shared_ptr<Font>& GetFont() const { return _font; }
    void SetFont(std::shared_ptr<Font> font) { _font = font ? std::move(font) : Font::Default(); }
    float GetFontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size > 0 ? size : 1; }
    TextAnchor GetAlignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    HorizontalWrapMode GetHorizontalOverflow() const { return _horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { _horizontalOverflow = mode; }
    VerticalWrapMode GetVerticalOverflow() const { return _verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode) { _verticalOverflow = mode; }
    float GetLineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing) { _lineSpacing = spacing; }
    bool GetRichText() const { return _richText; }
    void SetRichText(bool rich) { _richText = rich; }

    // The unwrapped width of the widest line and the height at the rect's width, in canvas units.
    float GetPreferredWidth() override;
    float GetPreferredHeight() override;
    // Lays the text out in a rect of the given size (wrapping and truncating as set).
    Layout LayOut(const RectTransform::Rect& rect) const;

    void Populate(UiVertexSink& sink, const RectTransform::Rect& rect) override;

    static std::vector<Char> Parse(std::string_view text, const Color& baseColor, bool richText);
    static std::optional<Color> ParseColor(std::string_view value);

    void Reflect(Reflector& reflector) override;
    std::string_view TypeName() const override { return "Text"; }

private:
    // What the last drawn layout was made from; a frame that changes none of it draws the same glyphs.
    struct LayoutInputs {
        std::string text;
        std::shared_ptr<Font> font;
        float fontSize = 0;
        TextAnchor alignment{};
        HorizontalWrapMode horizontalOverflow{};
        VerticalWrapMode verticalOverflow{};
        float lineSpacing = 0;
        bool richText = false;
        Color color{0};
        float rect[4] = {0, 0, 0, 0};
    };
    bool SameInputs(const LayoutInputs& inputs, const RectTransform::Rect& rect) const;

    std::string _text;
    std::shared_ptr<Font> _font;
    float _fontSize = 14;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode _horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode _verticalOverflow = VerticalWrapMode::Truncate;
    float _lineSpacing = 1;
    bool _richText = true;
    std::optional<LayoutInputs> _drawnFrom;
    Layout _drawn;
};
}  // namespace Engine
