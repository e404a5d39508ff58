/*
 * Exercises a sliding switch, a group of buttons in which one is selected, the size-and-place
 * animation of a group element, and a counter label. Switch and Group assemble their widget under
 * an inactive root, fill in its references, attach listeners and activate the root last, so
 * whatever the widget does on activation finds its wiring and gets recorded. The listeners append
 * to the fixture's vectors, and the tests compare those with the expected order of events. Time
 * moves when a test calls Frame or Run, so a test can stop in the middle of a slide and look.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/UI/Text.h"
#include "game/View/SmoothUI/SmoothCounter.h"
#include "game/View/UI/ButtonGroupSystem/ButtonGroup.h"
#include "game/View/UI/ButtonGroupSystem/ElementAnimations.h"
#include "game/View/UI/ColoredToogle.h"
#include "tests/game/View/ViewFixture.h"

namespace {
using namespace Korvath::UI;
using namespace Korvath::UI::ButtonGroupSystem;
using Engine::Ref;

class ToggleAndGroupTest : public ViewTest::ViewTest {
protected:
    // A switch whose knob slides from x = 0 (off) to x = 100 (on), its image tinted grey or green.
    ColoredToogle& Switch() {
        Engine::GameObject& root = Rect("Switch", {0, 0}, {1080, 1920}).GetGameObject();
        root.SetActive(false);
        // Two empty objects mark the ends of the slide. Their positions are set with SetPosition
        // and the knob is read back with GetPosition, so 0 and 100 can be compared directly.
        auto& off = Engine::GameObject::Create("Off", &root.GetTransform());
        auto& on = Engine::GameObject::Create("On", &root.GetTransform());
        on.GetTransform().SetPosition({100, 0, 0});
        knob = &ButtonAt("Knob", {0, 0}, {50, 50}, &root);
        // ButtonAt places a rect by its corner; setting the transform explicitly puts the knob on
        // the off marker whatever place the rect gave it.
        knob->GetTransform().SetPosition({0, 0, 0});
        image = &root.AddComponent<Engine::Image>();
        auto& toggle = root.AddComponent<ColoredToogle>();
        toggle._toogle = Ref<Engine::Button>(knob);
        toggle._graphics = Ref<Engine::Image>(image);
        toggle._onColor = green;
        toggle._offColor = grey;
        toggle._onPosition = Ref<Engine::Transform>(&on.GetTransform());
        toggle._offPosition = Ref<Engine::Transform>(&off.GetTransform());
        // Connected before the root wakes, so an event raised by enabling would land in toggles;
        // the first test relies on this when it expects the vector to be empty.
        raised = toggle.Toogled().AddListener([this](bool on) { toggles.push_back(on); });
        root.SetActive(true);
        return toggle;
    }
    static bool Near(const Engine::Color& a, const Engine::Color& b) {
        // The four channels are compared one by one: 0.2 and 0.20005 count as equal, 0.2 and 0.201
        // do not.
        return glm::all(glm::lessThan(glm::abs(a - b), glm::vec4(1e-4f)));
    }
    // Needs Switch() to have run, since knob is null until then.
    float KnobX() const { return knob->GetTransform().GetPosition().x; }

    // A group of three members whose events are written to the journal ("+1" selected, "-1" deselected).
    ButtonGroup& Group(bool withDefault = true) {
        Engine::GameObject& root = Rect("Tools", {0, 0}, {1080, 1920}).GetGameObject();
        root.SetActive(false);
        auto& group = root.AddComponent<ButtonGroup>();
        for (int i = 0; i < 3; ++i) {
            // Members sit side by side without overlap, member 2 covering x = 400 to 600, so a tap
            // at a centre hits one of them.
            Engine::Button& button = ButtonAt("Tool" + std::to_string(i), {i * 200.0f, 0}, {200, 100}, &root);
            auto& element = button.GetGameObject().AddComponent<ButtonGroupElement>();
            element._button = Ref<Engine::Button>(&button);
            // The listeners hold their own copy of the name, because this string ends with the
            // loop pass while the events come later.
            std::string name = std::to_string(i);
            listeners.push_back(
                element.Selected().AddListener([this, name] { journal.push_back("+" + name); }));
            listeners.push_back(
                element.Deselected().AddListener([this, name] { journal.push_back("-" + name); }));
            group._buttons.push_back(Ref<ButtonGroupElement>(&element));
            members.push_back(&element);
        }
        // The middle member is the default, so a selection that fell on the first or last one by
        // position would show in the journal.
        if (withDefault) group._defualtButton = group._buttons[1];
        root.SetActive(true);
        return group;
    }

    static constexpr Engine::Color green{0.2f, 0.8f, 0.2f, 1};
    static constexpr Engine::Color grey{0.5f, 0.5f, 0.5f, 1};
    Engine::Button* knob = nullptr;
    Engine::Image* image = nullptr;
    std::vector<bool> toggles;
    Engine::Connection raised;
    std::vector<std::string> journal;
    std::vector<Engine::Connection> listeners;
    std::vector<ButtonGroupElement*> members;
};

TEST_F(ToggleAndGroupTest, SwitchSlidesAndTintsOnEachClick) {
    ColoredToogle& toggle = Switch();
    Run(0.1);
    EXPECT_FLOAT_EQ(KnobX(), 0);
    EXPECT_TRUE(Near(image->GetColor(), grey));
    EXPECT_TRUE(toggles.empty()) << "enabling shows the state without raising";

    knob->OnClick().Invoke();
    EXPECT_TRUE(toggle.IsOn());
    // Six frames of 1/60 s, enough for the slide to reach its end exactly.
    Run(0.1);
    EXPECT_FLOAT_EQ(KnobX(), 100);
    EXPECT_TRUE(Near(image->GetColor(), green));
    EXPECT_EQ(toggles, std::vector<bool>{true});
}

TEST_F(ToggleAndGroupTest, SwitchSetToItsOwnValueRaisesAndRestartsFromWhereTheKnobStands) {
    ColoredToogle& toggle = Switch();
    Run(0.1);
    toggle.Toogle();  // on
    // After 0.04 s the slide is under way but unfinished; the two ASSERTs stop the test if a
    // changed duration breaks that, as the rest would then prove nothing.
    Frame(0.02);
    Frame(0.02);
    float midway = KnobX();
    ASSERT_GT(midway, 0);
    ASSERT_LT(midway, 100);

    // The switch is on already, yet setting the same value raises a second event.
    toggle.SetIsOn(true);
    EXPECT_EQ(toggles, (std::vector<bool>{true, true}));
    // So short a frame hardly moves the knob: a slide restarted from the off marker would show x
    // near 0 instead of midway.
    Frame(0.0001);
    EXPECT_NEAR(KnobX(), midway, 1.0f) << "the new slide starts where the old one stopped";
    Run(0.1);
    EXPECT_FLOAT_EQ(KnobX(), 100);
}

TEST_F(ToggleAndGroupTest, GroupSelectsItsDefaultBeforeTheFirstFrame) {
    Group();
    Frame();
    // The default is deselected and then selected, so listeners get a "-1" although no click came
    // before it.
    EXPECT_EQ(journal, (std::vector<std::string>{"-1", "+1"}));
}

TEST_F(ToggleAndGroupTest, GroupGivesOnePairPerClickAfterAnyEnableCycles) {
    ButtonGroup& group = Group();
    Frame();
    // If enabling added click listeners that disabling failed to remove, the tap below would write
    // several pairs instead of one.
    for (int i = 0; i < 4; ++i) {
        group.SetEnabled(false);
        group.SetEnabled(true);
    }
    journal.clear();
    // The rect's centre is (500, 50) on the canvas, which Centre halves to the screen point (250,
    // 25).
    Tap(Centre({400, 0}, {200, 100}));
    EXPECT_EQ(journal, (std::vector<std::string>{"-1", "+2"}));
    EXPECT_EQ(group.SelectedButton(), members[2]);

    journal.clear();
    members[2]->Button()->OnClick().Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"-2", "+2"})) << "selecting the selected one again";

    group.SetEnabled(false);
    // Cleared after the group is disabled, so the check covers just the click; Invoke raises it
    // directly, without the pointer.
    journal.clear();
    members[0]->Button()->OnClick().Invoke();
    EXPECT_TRUE(journal.empty());
}

TEST_F(ToggleAndGroupTest, GroupWithoutADefaultSelectsNothingAndSaysSo) {
    // Must exist before the group wakes, or the message could be written before anything captures
    // it.
    Engine::LogCapture log;
    ButtonGroup& group = Group(/*withDefault=*/false);
    Frame();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(group.SelectedButton(), nullptr);
    EXPECT_TRUE(log.Contains("Tools has no default button"));

    members[0]->Button()->OnClick().Invoke();
    // With nothing selected there is nothing to deselect, so the first click gives a lone "+0".
    EXPECT_EQ(journal, std::vector<std::string>{"+0"});
}

TEST_F(ToggleAndGroupTest, ElementAnimationTakesOverFromTheCurrentSizeAndPlace) {
    Engine::RectTransform& rect = Rect("Tool", {0, 0}, {150, 150});
    auto& animation = rect.GetGameObject().AddComponent<ElementAnimations>();
    float rest = rect.GetTransform().GetLocalPosition().y;
    animation.Select();
    // Stops after 0.06 s, with the width strictly between 150 and 250, so that Deselect has a move
    // to interrupt.
    Frame(0.03);
    Frame(0.03);
    glm::vec2 size = rect.GetSizeDelta();
    ASSERT_GT(size.x, 150);
    ASSERT_LT(size.x, 250);
    float y = rect.GetTransform().GetLocalPosition().y;
    ASSERT_GT(y, rest) << "on its way up to 70";

    animation.Deselect();
    // No frame has run since Deselect, so this compares the size it set, or left, at the call
    // itself.
    EXPECT_EQ(rect.GetSizeDelta(), size) << "the first step shows where it stands";
    Frame(0.01);
    EXPECT_LE(rect.GetSizeDelta().x, size.x);
    // The margin is a quarter of the height reached: from y = 40 it allows 30 to 50, and a jump to
    // 0 would fail.
    EXPECT_NEAR(rect.GetTransform().GetLocalPosition().y, y, std::abs(y) * 0.25f)
        << "no jump back to the rest place";
    Run(0.2);
    EXPECT_EQ(rect.GetSizeDelta(), glm::vec2(150, 150));
    EXPECT_EQ(rect.GetTransform().GetLocalPosition(), glm::vec3(0, 0, 0));
    EXPECT_EQ(&animation.SelfRect(), &rect);
}

TEST_F(ToggleAndGroupTest, SmoothCounterShowsItsValueAsAPrice) {
    auto& text = Engine::GameObject::CreateInactive("Count").AddComponent<Engine::Text>();
    auto& counter = text.GetGameObject().AddComponent<Korvath::SmoothUI::SmoothCounter>();
    counter._text = Ref<Engine::Text>(&text);
    text.GetGameObject().SetActive(true);
    // Activation shows a bare 0, without the trailing space of the grouped price below.
    EXPECT_EQ(text.GetText(), "0");
    counter.SetValue(12500);
    EXPECT_EQ(counter.Value(), 12500);
    // Digits are grouped in threes from the right and a space follows the last group too.
    EXPECT_EQ(text.GetText(), "12 500 ");
}
}  // namespace
