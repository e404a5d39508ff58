/*
 * Checks text from bytes to placed glyphs: decoding and colour tags, measured size, line breaking,
 * and alignment within the rect. The layout tests build a label through the fixture and call its
 * measuring or layout methods directly, so no frame is needed; expected sizes are taken from the
 * default font's own metrics instead of fixed numbers.
 */
#include "engine/UI/Text.h"

#include <gmock/gmock.h>

#include "tests/engine/UI/UiFixture.h"

namespace {
using namespace Engine;

class TextTest : public EngineTest::UiTest {
protected:
    Text& Label(const std::string& text, glm::vec2 size, float fontSize = 40) {
        auto& rt = Rect("Label", {0, 0}, size);
        auto& label = rt.GetGameObject().AddComponent<Text>();
        label.SetText(text);
        label.SetFontSize(fontSize);
        return label;
    }
};

TEST_F(TextTest, DefaultFontHasLatinAndCyrillic) {
    ASSERT_NE(Font::Default(), nullptr);
    for (char32_t c : std::u32string(U"AzПриветЁё")) EXPECT_TRUE(Font::Default()->HasGlyph(c)) << static_cast<int>(c);
}

TEST_F(TextTest, MeasuredSizeIsTheAdvancesAndTheLines) {
    const Font& font = *Font::Default();
    Text& label = Label("Привет", {1000, 500});
    float expected = 0;
    std::u32string word = U"Привет";
    for (size_t i = 0; i < word.size(); ++i) {
        expected += font.Advance(word[i], 40);
        // Kerning belongs to a pair of neighbours, so the last letter has none.
        if (i + 1 < word.size()) expected += font.Kerning(word[i], word[i + 1], 40);
    }
    EXPECT_NEAR(label.GetPreferredWidth(), expected, 1e-3f);
    // Guards against a font that reports zero widths, with which the comparison above would pass
    // without proving anything.
    EXPECT_GT(expected, 100);
    EXPECT_NEAR(label.GetPreferredHeight(), font.LineHeight(40), 1e-3f);
    label.SetText("Привет\nмир");
    EXPECT_NEAR(label.GetPreferredHeight(), 2 * font.LineHeight(40), 1e-3f);
    // The width is that of the widest line, so the shorter second line leaves it unchanged.
    EXPECT_NEAR(label.GetPreferredWidth(), expected, 1e-3f);
}

TEST_F(TextTest, WrapsAtSpacesToTheRectWidthAndTruncatesLinesThatDoNotFit) {
    Text& label = Label("one two three four", {200, 1000});
    auto layout = label.LayOut(label.GetRectTransform().GetRect());
    EXPECT_GE(layout.lineCount, 2);
    EXPECT_LE(layout.width, 200);
    label.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_EQ(label.LayOut(label.GetRectTransform().GetRect()).lineCount, 1);

    label.SetHorizontalOverflow(HorizontalWrapMode::Wrap);
    float lineHeight = Font::Default()->LineHeight(40);
    // Room for one and a half lines: the second does not fit whole and is dropped, until vertical
    // overflow brings back the full count from the first layout.
    label.GetRectTransform().SetSizeDelta({200, lineHeight * 1.5f});
    EXPECT_EQ(label.LayOut(label.GetRectTransform().GetRect()).lineCount, 1);
    label.SetVerticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_EQ(label.LayOut(label.GetRectTransform().GetRect()).lineCount, layout.lineCount);
}

TEST_F(TextTest, AlignmentPlacesTheLineInTheRect) {
    Text& label = Label("Hi", {400, 200});
    float width = label.GetPreferredWidth();
    label.SetAlignment(TextAnchor::MiddleRight);
    auto layout = label.LayOut(label.GetRectTransform().GetRect());
    ASSERT_FALSE(layout.glyphs.empty());
    // Pen positions are measured from the rect's left edge, so a right-aligned line starts at the
    // rect's width less its own.
    EXPECT_NEAR(layout.glyphs.front().pen.x, 400 - width, 1e-3f);
    label.SetAlignment(TextAnchor::UpperLeft);
    EXPECT_NEAR(label.LayOut(label.GetRectTransform().GetRect()).glyphs.front().pen.x, 0, 1e-3f);
}

TEST_F(TextTest, ColourTagsColourTheirSpanAndBadTagsStayText) {
    Color base(0.1f, 0.2f, 0.3f, 0.5f);
    auto chars = Text::Parse("a<color=#ff0000>b<color=yellow>c</color>d</color>e", base, true);
    // Tags yield no characters. Closing the inner tag returns to the outer red, not to the base
    // colour, and colours given without alpha keep the base's 0.5.
    ASSERT_EQ(chars.size(), 5u);
    EXPECT_EQ(chars[0].color, base);
    EXPECT_EQ(chars[1].color, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(chars[2].color, Color(1, 1, 0, 0.5f));
    EXPECT_EQ(chars[3].color, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(chars[4].color, base);

    // An unknown colour leaves the tag as text: 12 characters plus the x. With rich text off, a
    // valid pair stays as well: 11 + 1 + 8.
    EXPECT_EQ(Text::Parse("<color=nope>x", base, true).size(), 13u);
    EXPECT_EQ(Text::Parse("<color=red>x</color>", base, false).size(), 20u);
    EXPECT_EQ(Text::ParseColor("#00ff0080"), Color(0, 1, 0, 128.0f / 255.0f));
}

TEST_F(TextTest, MalformedUtf8BecomesReplacementCharacters) {
    // 0xC3 opens a two-byte sequence that 0xFF cannot continue, so each becomes its own
    // replacement character and the b survives. The b is a separate literal because a hex escape
    // would otherwise take it in as another digit.
    auto chars = Text::Parse(std::string("a\xC3") + "\xFF" + "b", Colors::White, false);
    ASSERT_EQ(chars.size(), 4u);
    EXPECT_EQ(chars[1].codepoint, 0xFFFD);
    EXPECT_EQ(chars[3].codepoint, U'b');
}
}  // namespace
