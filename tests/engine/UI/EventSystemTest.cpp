/*
 * Checks how pointer input finds its target in the UI and becomes clicks, drags and hover state.
 * Widgets are placed in canvas units while input is given in screen pixels; the canvas shows 0.5
 * pixels per unit, so screen (50, 50) is canvas (100, 100). Input takes effect when a frame runs,
 * which is why Press, Move and Release are each followed by Frame(), while results are read
 * straight after Tap(). Listeners and small recorder components collect what arrives, and the
 * assertions read those records.
 */
#include "engine/UI/EventSystem.h"

#include <gmock/gmock.h>

#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Toggle.h"
#include "tests/engine/UI/UiFixture.h"

namespace {
using namespace Engine;
using ::testing::ElementsAre;

class EventSystemTest : public EngineTest::UiTest {
protected:
    // A button covering canvas units [position, position + size) that counts its clicks.
    Button& CountingButton(const std::string& name, glm::vec2 position, glm::vec2 size, int& clicks,
                           GameObject* parent = nullptr) {
        Image& image = ImageAt(name, position, size, parent);
        Button& button = image.GetGameObject().AddComponent<Button>();
        // The listener holds a reference to the caller's counter, so the counter must outlive the
        // last tap that can reach this button.
        connections += button.OnClick().AddListener([&clicks] { ++clicks; });
        return button;
    }
    ConnectionList connections;
};

// Writes the drag events its object gets.
class DragRecorder : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    // One entry per callback in order of arrival; repeated drags are not merged, so the list also
    // shows how many were sent.
    std::vector<std::string> events;
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData&) override { events.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
};

TEST_F(EventSystemTest, TopmostTargetTakesTheClick) {
    int below = 0, above = 0;
    CountingButton("Below", {0, 0}, {400, 400}, below);
    CountingButton("Above", {100, 100}, {400, 400}, above);
    Tap({100, 100});  // canvas (200, 200): inside both
    Tap({20, 20});    // canvas (40, 40): only below
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 1);
}

TEST_F(EventSystemTest, ImageThatIsNoRaycastTargetLetsTheTapThrough) {
    int clicks = 0;
    CountingButton("Button", {0, 0}, {400, 400}, clicks);
    // The cover comes later and so lies in front. It has no click handler, yet as a raycast target
    // it still stops the tap from reaching the button.
    Image& cover = ImageAt("Cover", {0, 0}, {1080, 1920});
    Tap({50, 50});
    EXPECT_EQ(clicks, 0);
    cover.SetRaycastTarget(false);
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, DisabledButtonTakesNoClick) {
    struct Case {
        const char* name;
        std::function<void(Button&, CanvasGroup&)> disable;
    };
    const Case cases[] = {
        {"not interactable", [](Button& b, CanvasGroup&) { b.SetInteractable(false); }},
        {"group not interactable", [](Button&, CanvasGroup& g) { g.SetInteractable(false); }},
        {"component disabled", [](Button& b, CanvasGroup&) { b.SetEnabled(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int clicks = 0;
        auto& panel = Rect("Panel", {0, 0}, {400, 400});
        auto& group = panel.GetGameObject().AddComponent<CanvasGroup>();
        // The button must sit under the panel, because the second case disables it only through
        // the panel's group.
        Button& button = CountingButton("Button", {0, 0}, {400, 400}, clicks, &panel.GetGameObject());
        c.disable(button, group);
        Tap({50, 50});
        EXPECT_EQ(clicks, 0);
        // Removes the panel and runs a frame, so that the next case does not find this case's
        // widgets on the canvas.
        Destroy(panel.GetGameObject());
        Frame();
    }
}

TEST_F(EventSystemTest, GroupThatBlocksNoRaycastsLetsTapsReachWhatIsBehind) {
    int behind = 0, front = 0;
    CountingButton("Behind", {0, 0}, {400, 400}, behind);
    auto& overlay = Rect("Overlay", {0, 0}, {400, 400});
    // The flag is set on the parent, and the button added below it is skipped too; the tap then
    // falls through to the sibling behind.
    overlay.GetGameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    CountingButton("Front", {0, 0}, {400, 400}, front, &overlay.GetGameObject());
    Tap({50, 50});
    EXPECT_EQ(front, 0);
    EXPECT_EQ(behind, 1);
}

TEST_F(EventSystemTest, PointerIsOverTheUiOnAPanelAndNotBesideIt) {
    ImageAt("Panel", {0, 0}, {400, 400});
    Move({100, 100});
    Frame();
    EXPECT_TRUE(eventSystem->IsPointerOverGameObject());
    Move({300, 300});
    Frame();
    EXPECT_FALSE(eventSystem->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, LiftedTouchStillCountsAsOverTheUiInItsReleaseFrame) {
    ImageAt("Panel", {0, 0}, {400, 400});
    Input::QueueTouch(0, TouchPhase::Began, {100, 100});
    Frame();
    EXPECT_TRUE(eventSystem->IsPointerOverGameObject(0));
    Input::QueueTouch(0, TouchPhase::Ended, {100, 100});
    Frame();
    EXPECT_TRUE(eventSystem->IsPointerOverGameObject(0));
    // The touch is remembered for the frame that handles its end and forgotten in the next one,
    // when no event for finger 0 arrives.
    Frame();
    EXPECT_FALSE(eventSystem->IsPointerOverGameObject(0));
}

TEST_F(EventSystemTest, DragBeginsPastTheThresholdAndEndsAtRelease) {
    Image& image = ImageAt("Draggable", {0, 0}, {1080, 1920});
    auto& recorder = image.GetGameObject().AddComponent<DragRecorder>();
    Press({100, 100});
    Frame();
    Move({105, 100});  // under the 10 px threshold
    Frame();
    // Now 30 px from the press, so this one frame sends both "begin" and the first "drag"; the
    // move to 150 sends the second. The 5 px move before it sent nothing.
    Move({130, 100});
    Frame();
    Move({150, 100});
    Frame();
    Release({150, 100});
    Frame();
    EXPECT_THAT(recorder.events, ElementsAre("begin", "drag", "drag", "end"));
}

TEST_F(EventSystemTest, DraggingAScrollViewScrollsAndClicksNoButtonInIt) {
    // The view spans canvas y 400..800 (screen 200..400); its content's top starts at the view's top.
    Image& background = ImageAt("View", {0, 400}, {400, 400});
    GameObject& view = background.GetGameObject();
    view.AddComponent<RectMask2D>();
    auto& scroll = view.AddComponent<ScrollRect>();
    // The content spans canvas y -200..800, so 400 of its 1000 units fit the view. The item added
    // below at 500 covers canvas y 300..500, screen 150..250, and the view's lower edge at screen
    // 200 cuts it in half.
    auto& content = Rect("Content", {0, -600}, {400, 1000}, &view);
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    scroll.SetInertia(false);
    int clicks = 0;
    CountingButton("Item", {0, 500}, {400, 200}, clicks, &content.GetGameObject());
    Frame();
    EXPECT_FLOAT_EQ(scroll.GetVerticalNormalizedPosition(), 1.0f);

    // Dragging the top of the content down is held at the top.
    Press({100, 350});
    Frame();
    // Starts at screen y 350, above the item, and moves down 100 px in steps of 20, so the
    // threshold is passed at the first step and the later steps push against the limit.
    for (float y = 330; y >= 250; y -= 20) {
        Move({100, y});
        Frame();
    }
    Release({100, 250});
    Frame();
    EXPECT_FLOAT_EQ(content.GetAnchoredPosition().y, -600);

    // A drag that starts on the button scrolls (from where the drag began) and takes the button's click.
    Press({100, 240});
    Frame();
    // The drag begins here, at y 340, and the 100 px covered so far do not scroll. Only the next
    // 10 px count: 20 canvas units, taking the content from -600 to -580.
    Move({100, 340});
    Frame();
    Move({100, 350});
    Frame();
    Release({100, 350});
    Frame();
    EXPECT_FLOAT_EQ(content.GetAnchoredPosition().y, -580);
    EXPECT_EQ(clicks, 0);

    // The part of the button outside the view is clipped away; the part inside still clicks.
    Tap({100, 175});
    EXPECT_EQ(clicks, 0);
    Tap({100, 240});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, SliderFollowsThePressAndToggleFlipsOnClick) {
    auto& track = Rect("Slider", {0, 0}, {400, 50});
    track.GetGameObject().AddComponent<Image>();
    auto& slider = track.GetGameObject().AddComponent<Slider>();
    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    auto& fillArea = Rect("Fill Area", {0, 0}, {400, 50}, &track.GetGameObject());
    auto& fill = Rect("Fill", {0, 0}, {0, 0}, &fillArea.GetGameObject());
    slider.SetFillRect(&fill);
    std::vector<float> values;
    connections += slider.OnValueChanged().AddListener([&](float v) { values.push_back(v); });
    // 100 of 400 units on a 0..10 range is 2.5, which whole numbers round up to 3. The move to 149
    // is canvas x 298, giving 7.45 and so 7. The release at the same spot must add no third value.
    Press({50, 10});  // canvas x 100 of 400
    Frame();
    Move({149, 10});
    Frame();
    Release({149, 10});
    Frame();
    EXPECT_THAT(values, ElementsAre(3, 7));
    EXPECT_FLOAT_EQ(fill.GetAnchorMax().x, 0.7f);

    Image& box = ImageAt("Toggle", {500, 500}, {100, 100});
    auto& toggle = box.GetGameObject().AddComponent<Toggle>();
    std::vector<bool> states;
    connections += toggle.OnValueChanged().AddListener([&](bool on) { states.push_back(on); });
    // The toggle starts on, so the first click reports false and the second true. Its box covers
    // screen 250..300 on both axes.
    Tap({275, 275});
    Tap({275, 275});
    EXPECT_THAT(states, ElementsAre(false, true));
}

// A stand-in for the physics ray caster: everything outside the UI hits one scene object.
class FakeRaycaster : public Component, public IRaycaster {
public:
    Ref<GameObject> target;
    // Reports a hit wherever the pointer is, even over a panel, so a test can tell whether the UI
    // wins. The pointer position is copied into the hit point to make it checkable.
    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& out) override {
        RaycastResult hit;
        hit.gameObject = target;
        hit.distance = 5;
        hit.worldPosition = {data.position, 5};
        out.push_back(hit);
    }
    // Registration follows the enabled state, so the event system does not keep calling a
    // raycaster that was disabled.
    void OnEnable() override { EventSystem::RegisterRaycaster(*this); }
    void OnDisable() override { EventSystem::UnregisterRaycaster(*this); }
};

class ClickRecorder : public Component, public IPointerClickHandler {
public:
    std::vector<glm::vec3> points;
    // Takes the hit stored at the press, not one found at the release.
    void OnPointerClick(PointerEventData& data) override { points.push_back(data.pointerPressRaycast.worldPosition); }
};

TEST_F(EventSystemTest, RaycasterHitsComeAfterTheUiAndReceiveClicks) {
    auto& rock = GameObject::Create("Rock");
    auto& clicks = rock.AddComponent<ClickRecorder>();
    GameObject::Create("Camera").AddComponent<FakeRaycaster>().target = &rock;
    ImageAt("Panel", {0, 0}, {400, 400});
    Tap({50, 50});
    EXPECT_TRUE(clicks.points.empty());
    Tap({300, 300});
    ASSERT_EQ(clicks.points.size(), 1u);
    EXPECT_EQ(clicks.points[0], glm::vec3(300, 300, 5));
    // The pointer still rests on the rock at (300, 300); a raycaster's hit receives clicks but
    // does not count as being over the UI.
    EXPECT_FALSE(eventSystem->IsPointerOverGameObject());
}
}  // namespace
