/*
 * Checks the geometry and colours an Image produces for its filled and sliced types. The radial
 * tests call the polygon builder directly and measure its result in a unit rect; the others build
 * the canvas overlay and inspect its vertices, which are in screen pixels at 0.5 per canvas unit.
 */
#include "engine/UI/Image.h"

#include <gmock/gmock.h>

#include "engine/Render/RenderBackend.h"
#include "tests/engine/UI/UiFixture.h"

namespace {
using namespace Engine;

// Sums the triangles that share the first point. Each takes its absolute value, so both windings
// give a positive area; fewer than three points give 0.
float Area(const std::vector<glm::vec2>& fan) {
    float area = 0;
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        glm::vec2 a = fan[i] - fan[0], b = fan[i + 1] - fan[0];
        area += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    return area;
}

TEST(ImageRadialFill, CoversTheSweptShareOfTheRect) {
    struct Case {
        const char* name;
        Image::FillMethod method;
        int origin;
        float amount;
        float area;
    };
    // The amounts are chosen so that swept angle and covered area agree. An eighth of a turn from
    // the middle of an edge cuts a triangle with legs 0.5 and 0.5, area 0.125; between such angles
    // the two shares differ.
    const Case cases[] = {
        {"360 eighth", Image::FillMethod::Radial360, 0, 0.125f, 0.125f},
        {"360 quarter", Image::FillMethod::Radial360, 0, 0.25f, 0.25f},
        {"360 three quarters from the top", Image::FillMethod::Radial360, 2, 0.75f, 0.75f},
        {"360 full", Image::FillMethod::Radial360, 1, 1.0f, 1.0f},
        {"180 half", Image::FillMethod::Radial180, 0, 0.5f, 0.5f},
        {"180 full", Image::FillMethod::Radial180, 3, 1.0f, 1.0f},
        {"90 half", Image::FillMethod::Radial90, 0, 0.5f, 0.5f},
        {"90 full", Image::FillMethod::Radial90, 2, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        for (bool clockwise : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (clockwise ? " clockwise" : " counter-clockwise"));
            EXPECT_NEAR(Area(Image::RadialPolygon(c.method, c.origin, c.amount, clockwise)), c.area, 1e-4f);
        }
    }
}

TEST(ImageRadialFill, ClockwiseFromTheBottomGoesLeftFirst) {
    // A quarter turn must stay in the lower-left quadrant; going the other way would give points
    // with x above 0.5.
    for (glm::vec2 p : Image::RadialPolygon(Image::FillMethod::Radial360, 0, 0.25f, true)) {
        EXPECT_LE(p.x, 0.5f + 1e-4f);
        EXPECT_LE(p.y, 0.5f + 1e-4f);
    }
}

class ImageTest : public EngineTest::UiTest {};

TEST_F(ImageTest, HorizontalFillDrawsThatShareOfTheRectAndColourTimesTint) {
    Image& bar = ImageAt("Bar", {0, 0}, {400, 100});
    bar.SetType(Image::Type::Filled);
    bar.SetFillMethod(Image::FillMethod::Horizontal);
    bar.SetFillAmount(0.3f);
    bar.SetColor({1, 0, 0, 1});
    bar.SetCanvasTint({0.5f, 0.5f, 0.5f, 1});
    OverlayList overlay;
    Canvas::BuildOverlay(overlay);
    ASSERT_EQ(overlay.vertices.size(), 4u);
    float maxX = 0;
    for (const auto& v : overlay.vertices) maxX = std::max(maxX, v.position.x);
    EXPECT_FLOAT_EQ(maxX, 60);  // 30% of 400 canvas units at 0.5 pixels per unit
    // Red is 1 times the tint's 0.5, that is 127.5 of 255, rounded to 128; alpha stays full as
    // both factors are 1.
    EXPECT_EQ(overlay.vertices[0].color, Color32(128, 0, 0, 255));
}

TEST_F(ImageTest, SlicedImageKeepsItsCornersAndSkipsAHollowCentre) {
    auto texture = std::make_shared<Texture2D>(30, 30);
    Image& frame = ImageAt("Frame", {0, 0}, {300, 200});
    frame.SetSprite(Sprite::Create(texture, {0, 0, 30, 30}, {0.5f, 0.5f}, 100, {10, 10, 10, 10}));
    frame.SetType(Image::Type::Sliced);
    frame.SetFillCenter(false);
    OverlayList overlay;
    Canvas::BuildOverlay(overlay);
    // Nine pieces less the centre, each a quad with its own four vertices.
    EXPECT_EQ(overlay.vertices.size(), 8u * 4u);
    // The lower-left corner piece is 10x10 canvas units (5x5 pixels) with the sprite's corner texels.
    EXPECT_EQ(overlay.vertices[2].position, glm::vec2(5, 5));
    // The border is 10 of the texture's 30 texels, so the corner piece ends at u = 1/3.
    EXPECT_NEAR(overlay.vertices[2].uv.x, 1.0f / 3.0f, 1e-5f);
}
}  // namespace
