/*
 * Covers four small widgets: a button caption, a sliding menu, tabs and an error panel. Each test
 * builds its objects, sets the widget's references directly, drives it through its own methods or
 * through the button it watches, and reads the resulting colour, position, active flag or event
 * count. The caption and the menu's moves need frames before their result is read, while tabs and
 * the error panel must act within the call.
 */
#include <gtest/gtest.h>

#include "engine/UI/Text.h"
#include "game/View/Errors/ErrorPanel.h"
#include "game/View/UI/ButtonCaption.h"
#include "game/View/UI/HideMenuButton.h"
#include "game/View/UI/Tab.h"
#include "tests/game/View/ViewFixture.h"

namespace {
using namespace Korvath::UI;
using Engine::Ref;

// Adds nothing to the base; it gives these tests a suite name of their own.
class WidgetBasesTest : public ViewTest::ViewTest {};

TEST_F(WidgetBasesTest, CaptionFollowsTheButtonsOwnInteractableFlag) {
    Engine::Button& button = ButtonAt("Buy");
    auto& text = Rect("Caption", {0, 0}, {200, 100}, &button.GetGameObject())
                     .GetGameObject()
                     .AddComponent<Engine::Text>();
    auto& caption = button.GetGameObject().AddComponent<ButtonCaption>();
    caption._caption = Ref<Engine::Text>(&text);
    caption._button = Ref<Engine::Button>(&button);
    caption._interactebleColor = Engine::Color(1, 1, 1, 1);
    caption._notInteractebleColor = Engine::Color(0.4f, 0.4f, 0.4f, 1);
    // The references were assigned after the component was added to an active object, so the
    // colour is read only after a frame, and again after the flag changes.
    Frame();
    EXPECT_EQ(text.GetColor(), Engine::Color(1, 1, 1, 1));
    button.SetInteractable(false);
    Frame();
    EXPECT_EQ(text.GetColor(), Engine::Color(0.4f, 0.4f, 0.4f, 1));
}

TEST_F(WidgetBasesTest, MenuStartsAtItsStatesPlaceAndTwoTogglesComeBack) {
    Engine::GameObject& show = Engine::GameObject::Create("Shown");
    show.GetTransform().SetPosition({0, 0, 0});
    Engine::GameObject& hide = Engine::GameObject::Create("Hidden");
    hide.GetTransform().SetPosition({-300, 0, 0});
    Engine::GameObject& menu = Engine::GameObject::CreateInactive("Menu");
    auto& slider = menu.AddComponent<HideMenuButton>();
    slider._showPosition = Ref<Engine::Transform>(&show.GetTransform());
    slider._hidePosition = Ref<Engine::Transform>(&hide.GetTransform());
    // Set while the menu is inactive, so that waking puts it at the hidden place at once: the
    // position is checked below without a frame in between.
    slider._isHiden = true;
    menu.SetActive(true);
    EXPECT_EQ(slider._object.Get(), &menu.GetTransform()) << "its own transform when none is set";
    EXPECT_EQ(menu.GetTransform().GetPosition(), glm::vec3(-300, 0, 0));

    slider.Toogle();
    EXPECT_FALSE(slider.IsHiden());
    // Leaves the first move unfinished. The exact comparison after the next 0.3 s would fail if
    // that move went on pulling the menu towards 0.
    Run(0.1);
    slider.Toogle();  // half-way out, back in: the first move is replaced, not fought
    EXPECT_TRUE(slider.IsHiden());
    Run(0.3);
    EXPECT_EQ(menu.GetTransform().GetPosition(), glm::vec3(-300, 0, 0));

    // Show and Hide move without changing the state.
    slider.Show();
    // Long enough for the whole way from -300 to 0. The flag stays as the second toggle left it,
    // so the menu stands at the shown place while IsHiden is true.
    Run(0.3);
    EXPECT_EQ(menu.GetTransform().GetPosition(), glm::vec3(0, 0, 0));
    EXPECT_TRUE(slider.IsHiden());
}

TEST_F(WidgetBasesTest, TabLeavesOnlyItselfActiveAndATabAtTheRootJustOpens) {
    Engine::GameObject& tabs = Engine::GameObject::Create("Tabs");
    // The pages share the parent "Tabs", and enabling one turns off its siblings there.
    Tab* pages[3];
    for (int i = 0; i < 3; ++i)
        pages[i] =
            &Engine::GameObject::Create("Page" + std::to_string(i), &tabs.GetTransform()).AddComponent<Tab>();
    int opened = 0;
    auto connection = pages[1]->Enabled().AddListener([&] { ++opened; });
    pages[1]->Enable();
    EXPECT_FALSE(pages[0]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(pages[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(pages[2]->GetGameObject().ActiveSelf());
    EXPECT_EQ(opened, 1);

    Engine::GameObject& lone = Engine::GameObject::Create("Lone");
    // Both objects lie at the root, where the neighbour is no tab and must stay as it is.
    Engine::GameObject& neighbour = Engine::GameObject::Create("Neighbour");
    auto& root = lone.AddComponent<Tab>();
    // Switched off first, so that the check on ActiveSelf shows Enable at work.
    lone.SetActive(false);
    root.Enable();
    EXPECT_TRUE(lone.ActiveSelf());
    EXPECT_TRUE(neighbour.ActiveSelf());
}

TEST_F(WidgetBasesTest, ErrorPanelShowsItsTextEachTimeAndHides) {
    Engine::GameObject& panel = Engine::GameObject::CreateInactive("Error");
    auto& text = Engine::GameObject::Create("Caption", &panel.GetTransform()).AddComponent<Engine::Text>();
    auto& error = panel.AddComponent<View::Errors::ErrorPanel>();
    error._caption = Ref<Engine::Text>(&text);
    int showed = 0, hided = 0;
    auto a = error.Showed().AddListener([&] { ++showed; });
    auto b = error.Hided().AddListener([&] { ++hided; });

    error.Show("No ad");
    // The panel is already open here; the second call must still replace the text and raise the
    // event again, so a guard that returns early on an open panel would break this.
    error.Show("Still no ad");
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_EQ(text.GetText(), "Still no ad");
    EXPECT_EQ(showed, 2);
    error.Hide();
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_EQ(hided, 1);
}
}  // namespace
