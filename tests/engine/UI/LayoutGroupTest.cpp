/*
 * Checks where layout groups put their children and how large they make them. Each test builds a
 * panel, configures its group, adds children that all start at the same spot, runs a frame so that
 * the layout pass happens, and compares rects measured from the panel's top-left corner in canvas
 * units.
 */
#include "engine/UI/LayoutGroup.h"

#include <gmock/gmock.h>

#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/Text.h"
#include "tests/engine/UI/UiFixture.h"

namespace {
using namespace Engine;

class LayoutGroupTest : public EngineTest::UiTest {
protected:
    // Canvas-unit rect of a child relative to the group's top-left corner: x, y down from the top, w, h.
    glm::vec4 Placed(RectTransform& group, RectTransform& child) {
        // Corner 0 is the lower left, 1 the upper left and 2 the upper right. World corners are in
        // screen pixels, so dividing by the scale factor returns to canvas units, and y is
        // subtracted from the group's top to make it grow downwards.
        auto g = group.GetWorldCorners();
        auto c = child.GetWorldCorners();
        float s = canvas->ScaleFactor();
        return {(c[1].x - g[1].x) / s, (g[1].y - c[1].y) / s, (c[2].x - c[1].x) / s, (c[1].y - c[0].y) / s};
    }
    std::vector<RectTransform*> Children(RectTransform& parent, int n, glm::vec2 size) {
        std::vector<RectTransform*> out;
        for (int i = 0; i < n; ++i) out.push_back(&Rect("Item" + std::to_string(i), {0, 0}, size, &parent.GetGameObject()));
        return out;
    }
};

TEST_F(LayoutGroupTest, VerticalGroupStacksChildrenWithPaddingAndSpacing) {
    auto& panel = Rect("Panel", {0, 0}, {300, 400});
    auto& group = panel.GetGameObject().AddComponent<VerticalLayoutGroup>();
    group.SetPadding({10, 10, 20, 0});
    group.SetSpacing(5);
    group.SetChildForceExpand(false, false);
    group.SetChildAlignment(TextAnchor::UpperCenter);
    auto items = Children(panel, 3, {100, 50});
    Frame();
    // Padding is left, right, top, bottom. The 280 units between the side paddings leave 180 spare
    // beside a 100-wide child, so x = 10 + 90. Each next y adds 50 + 5: 20, 75, 130.
    EXPECT_EQ(Placed(panel, *items[0]), glm::vec4(100, 20, 100, 50));
    EXPECT_EQ(Placed(panel, *items[1]), glm::vec4(100, 75, 100, 50));
    EXPECT_EQ(Placed(panel, *items[2]), glm::vec4(100, 130, 100, 50));
}

TEST_F(LayoutGroupTest, HorizontalGroupSharesTheWidthWhenItControlsAndExpands) {
    auto& panel = Rect("Panel", {0, 0}, {320, 100});
    auto& group = panel.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    group.SetPadding({10, 10, 0, 0});
    group.SetSpacing(0);
    group.SetChildControl(true, true);
    group.SetChildForceExpand(true, true);
    auto items = Children(panel, 3, {10, 10});
    Frame();
    // The 320 units less 20 of padding give three shares of 100. The children's own 10x10 size is
    // replaced because the group controls both axes.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Placed(panel, *items[i]), glm::vec4(10 + 100 * i, 0, 100, 100)) << i;
}

TEST_F(LayoutGroupTest, DeactivatedChildIsLeftOutAndTheRestCloseUp) {
    auto& panel = Rect("Panel", {0, 0}, {300, 100});
    auto& group = panel.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    group.SetChildForceExpand(false, false);
    auto items = Children(panel, 3, {50, 50});
    Frame();
    EXPECT_EQ(Placed(panel, *items[2]).x, 100);
    // The last child moves from 2 * 50 to 1 * 50 once the middle one no longer takes a slot.
    items[1]->GetGameObject().SetActive(false);
    Frame();
    EXPECT_EQ(Placed(panel, *items[2]).x, 50);
}

TEST_F(LayoutGroupTest, GridFillsRowsFromTheStartCorner) {
    auto& panel = Rect("Panel", {0, 0}, {330, 500});
    auto& grid = panel.GetGameObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({100, 80});
    grid.SetSpacing({10, 5});
    auto items = Children(panel, 5, {1, 1});
    Frame();
    // Three cells need 3 * 100 + 2 * 10 = 320 of the 330 units and a fourth would need 430, so
    // item 3 opens the second row at y = 80 + 5. The cell size replaces the children's 1x1.
    EXPECT_EQ(Placed(panel, *items[2]), glm::vec4(220, 0, 100, 80));
    EXPECT_EQ(Placed(panel, *items[3]), glm::vec4(0, 85, 100, 80));

    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 2);
    grid.SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    Frame();
    // With two columns filled from the right, item 0 takes the right column at x = 110 and item 4
    // opens the third row at y = 2 * 85. The block of cells itself stays at the panel's left.
    EXPECT_EQ(Placed(panel, *items[0]), glm::vec4(110, 0, 100, 80));
    EXPECT_EQ(Placed(panel, *items[4]), glm::vec4(110, 170, 100, 80));
}

TEST_F(LayoutGroupTest, ContentSizeFitterGrowsAListWithItsItems) {
    auto& content = Rect("Content", {0, 0}, {200, 10});
    auto& group = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
    group.SetPadding({0, 0, 5, 5});
    group.SetSpacing(10);
    content.GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
    Children(content, 4, {200, 40});
    Frame();
    // Comes to 200, replacing the initial height of 10: padding at both ends, four items and the
    // three gaps between them.
    EXPECT_FLOAT_EQ(content.GetRect().height, 5 + 4 * 40 + 3 * 10 + 5);
}
}  // namespace
