/*
 * Checks how anchors, pivot, offsets and the canvas scale turn into positions on screen, and how a
 * rect reacts when its parent or its transform is changed from outside. Rects are set up in canvas
 * units and read back as world corners, which on this canvas are screen pixels, with corner 0 at
 * the lower left and corner 2 at the upper right. Some values are live at once, while others need
 * a layout pass, run by Frame() or ForceUpdateCanvases().
 */
#include <gmock/gmock.h>

#include "engine/Core/Transform.h"
#include "engine/UI/RectTransform.h"
#include "tests/engine/UI/UiFixture.h"

namespace {
using namespace Engine;

class RectTransformTest : public EngineTest::UiTest {};

struct ScaleCase {
    const char* name;
    glm::ivec2 screen;
    float match;
    float expected;
};

TEST_F(RectTransformTest, CanvasScalesFromTheReferenceResolution) {
    // The reference is 1080x1920, and match blends from the width ratio at 0 to the height ratio
    // at 1. For 720x960 the ratios are 0.667 and 0.5; halfway gives sqrt(0.667 * 0.5), about
    // 0.577, not the plain average 0.583.
    const ScaleCase cases[] = {
        {"portrait default", {540, 960}, 0, 0.5f},
        {"reference size", {1080, 1920}, 0.5f, 1.0f},
        {"wide, match width", {720, 960}, 0, 720.0f / 1080.0f},
        {"wide, match height", {720, 960}, 1, 0.5f},
        {"wide, halfway is the geometric mean", {720, 960}, 0.5f, std::sqrt(720.0f / 1080.0f * 0.5f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetSize(c.screen.x, c.screen.y);
        canvas->SetMatchWidthOrHeight(c.match);
        // The scale depends on both the screen size and the match value just set, so the canvas is
        // updated before it is read.
        Canvas::ForceUpdateCanvases();
        EXPECT_NEAR(canvas->ScaleFactor(), c.expected, 1e-5f);
        // The canvas rect covers the screen exactly.
        auto corners = canvas->GetComponent<RectTransform>()->GetWorldCorners();
        EXPECT_NEAR(corners[0].x, 0, 1e-3f);
        EXPECT_NEAR(corners[0].y, 0, 1e-3f);
        EXPECT_NEAR(corners[2].x, c.screen.x, 1e-3f);
        EXPECT_NEAR(corners[2].y, c.screen.y, 1e-3f);
    }
}

struct PlacementCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    glm::vec2 screenMin, screenMax;  // at scale 0.5
};

TEST_F(RectTransformTest, AnchorsAndPivotPlaceTheRectOnScreen) {
    // The expected rects follow from anchor point plus position, less the pivot's share of the
    // size. For the top strip the upper edge is 1920 - 100 = 1820 and the lower one 1620, giving
    // 910 and 810 pixels. Between spread anchors, sizeDelta is added to the anchored span: 1080 -
    // 20 = 1060 wide.
    const PlacementCase cases[] = {
        {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {5, 10}, {55, 35}},
        {"centre, centred pivot",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         {220, 455},
         {320, 505}},
        {"top-right, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {200, 100}, {440, 910}, {540, 960}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {5, 10}, {535, 950}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, -100}, {0, 200}, {0, 810}, {540, 910}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& go = GameObject::Create(c.name, &canvasObject->GetTransform());
        auto& rt = RectTransform::Ensure(go);
        rt.SetPivot(c.pivot);
        rt.Set(c.anchorMin, c.anchorMax, c.anchoredPosition, c.sizeDelta);
        auto corners = rt.GetWorldCorners();
        EXPECT_NEAR(corners[0].x, c.screenMin.x, 1e-3f);
        EXPECT_NEAR(corners[0].y, c.screenMin.y, 1e-3f);
        EXPECT_NEAR(corners[2].x, c.screenMax.x, 1e-3f);
        EXPECT_NEAR(corners[2].y, c.screenMax.y, 1e-3f);
    }
}

TEST_F(RectTransformTest, OffsetsAreTheCornersDistancesFromTheAnchors) {
    auto& rt = RectTransform::Ensure(GameObject::Create("R", &canvasObject->GetTransform()));
    // An off-centre pivot makes the test meaningful: the offsets must come back unchanged although
    // position and size are stored relative to the pivot.
    rt.SetPivot({0.25f, 0.5f});
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({1, 1});
    rt.SetOffsetMin({10, 20});
    rt.SetOffsetMax({-30, -40});
    EXPECT_EQ(rt.GetOffsetMin(), glm::vec2(10, 20));
    EXPECT_EQ(rt.GetOffsetMax(), glm::vec2(-30, -40));
    EXPECT_EQ(rt.GetRect().Size(), glm::vec2(1080 - 40, 1920 - 60));
}

TEST_F(RectTransformTest, ChildrenFollowAParentResizedAfterTheLayoutPass) {
    auto& parent = Rect("Parent", {0, 0}, {400, 400});
    auto& child = RectTransform::Ensure(GameObject::Create("Child", &parent.GetTransform()));
    // Anchor and pivot both at the top right pin the child to that corner of the parent, so its
    // corner 2 must land on the parent's: (800, 600) units, (400, 300) pixels.
    child.SetPivot({1, 1});
    child.Set({1, 1}, {1, 1}, {0, 0}, {50, 50});
    parent.SetSizeDelta({800, 600});
    // The size is live; the position waits for the layout pass, as the frame runs it.
    EXPECT_EQ(child.ParentRect().Size(), glm::vec2(800, 600));
    Frame();
    EXPECT_NEAR(child.GetWorldCorners()[2].x, 400, 1e-3f);
    EXPECT_NEAR(child.GetWorldCorners()[2].y, 300, 1e-3f);
}

TEST_F(RectTransformTest, ScreenPointsMapIntoLocalSpaceThroughScaleAndRotation) {
    auto& rt = Rect("R", {100, 100}, {200, 100});
    rt.GetTransform().SetLocalEulerAngles({0, 0, 90});
    // Rotated a quarter turn about its lower-left pivot, it now extends to the left of it.
    EXPECT_TRUE(rt.ContainsScreenPoint({45, 60}));
    // Turned about its pivot at screen (50, 50), the rect covers x 0..50 and y 50..150. This point
    // lies inside the unrotated rect, so it fails only if the rotation is taken into account.
    EXPECT_FALSE(rt.ContainsScreenPoint({60, 60}));
}
}  // namespace

TEST_F(RectTransformTest, AMoveOfTheTransformItselfStaysThroughLayoutAndSetters) {
    RectTransform& rt = Rect("Panel", {100, 200}, {300, 100});
    // The first layout pass gives the transform its position; without it there would be no settled
    // starting point to compare with.
    Canvas::ForceUpdateCanvases();
    glm::vec3 before = rt.GetTransform().GetPosition();

    // A tween writes the world position: the layout keeps it and anchoredPosition follows.
    rt.GetTransform().SetPosition(before + glm::vec3(40, -20, 0));
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(rt.GetTransform().GetPosition().x, before.x + 40, 1e-3);
    EXPECT_NEAR(rt.GetAnchoredPosition().x, 180, 1e-3) << "40 screen pixels are 80 canvas units";
    EXPECT_NEAR(rt.GetAnchoredPosition().y, 160, 1e-3);

    // A setter after a move keeps the move; an explicit position replaces it.
    rt.GetTransform().SetLocalPosition(rt.GetTransform().GetLocalPosition() + glm::vec3(10, 0, 0));
    rt.SetSizeDelta({50, 50});
    EXPECT_NEAR(rt.GetAnchoredPosition().x, 190, 1e-3);
    rt.GetTransform().SetLocalPosition(rt.GetTransform().GetLocalPosition() + glm::vec3(10, 0, 0));
    rt.SetAnchoredPosition({0, 0});
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(rt.GetAnchoredPosition(), glm::vec2(0, 0));
    // The last move of 10 is dropped. The pivot started at canvas x 100, 50 pixels, and now sits
    // at 0.
    EXPECT_NEAR(rt.GetTransform().GetPosition().x, before.x - 50, 1e-3);
}
