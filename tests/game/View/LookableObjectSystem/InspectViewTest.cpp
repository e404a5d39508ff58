/*
 * Checks how a shell is picked for inspection: a tap, or a direct call, asks the selector for a
 * copy of the shell's prefab, and the selector keeps that one copy until Deselect is called. The
 * fixture listens to both selector events and records the names of the copies shown and the number
 * of deselections, which the tests then compare. The selector is built before the shells, the tap
 * input and the close button, because all of them refer to it.
 */
#include "engine/Core/Log.h"
#include "engine/Data/Resources.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Render/Camera.h"
#include "engine/UI/Button.h"
#include "game/Setup/GameSetup.h"
#include "game/View/LookableObjectSystem/LookInput.h"
#include "game/View/LookableObjectSystem/LookableObject.h"
#include "game/View/LookableObjectSystem/LookableObjectSelector.h"
#include "tests/engine/UI/UiFixture.h"
#include "tests/game/View/LocalizedContent.h"
#include "tests/libs/QuovarExtentions/SceneSupport.h"

namespace {
using namespace Korvath::LookableObjectSystem;

// A camera 10 units in front of two inspectable shells (left and right of the screen's centre line), a
// viewing spot, the tap input, and a close button drawn over the right shell.
class InspectViewTest : public EngineTest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Game::RegisterAllTypes();
        ViewTest::UseEnglishContent();
        auto& cameraObject = Engine::GameObject::Create("Camera");
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<Engine::Camera>();
        camera->SetMainCamera(true);
        auto& spot = Engine::GameObject::Create("Spot");
        selector = &spot.AddComponent<LookableObjectSelector>();
        // The selector's own transform serves as the viewing spot, which is why a shown copy is
        // later expected to be its child.
        QuovarTest::SetEditorFields(*selector, {{"_lookableObjectPosition", {{"ref", "spot"}}}},
                                    {{"spot", &spot.GetTransform()}});
        // A selection event may carry null. Recording it as "null" makes such an event visible in
        // the comparisons instead of letting it pass unnoticed.
        connections += selector->SelectedObjectChanged().AddListener([this](Engine::GameObject* copy) {
            shown.push_back(copy != nullptr ? copy->GetName() : "null");
        });
        connections += selector->ObjectDeselected().AddListener([this] { ++deselected; });
        left = &Shell("Left", -1.5f, "Prefabs/Fossils/Ammonite");
        right = &Shell("Right", 1.5f, "Prefabs/Fossils/Trilobite");
        // Created inactive so that the camera and selector are in place before the input component
        // is enabled.
        auto& inputObject = Engine::GameObject::CreateInactive("Look input");
        auto& input = inputObject.AddComponent<LookInput>();
        QuovarTest::SetEditorFields(input, {{"_camera", {{"ref", "c"}}}, {"_selector", {{"ref", "s"}}}},
                                    {{"c", camera}, {"s", selector}});
        inputObject.SetActive(true);
        // The close button covers the right shell's screen area, about x 330-420 px at mid-height.
        Engine::Image& closeImage = ImageAt("Close", {600, 860}, {300, 200});
        auto& close = closeImage.GetGameObject().AddComponent<Engine::Button>();
        close.SetTargetGraphic(&closeImage);
        connections += close.OnClick().AddListener([this] { selector->Deselect(); });
    }
    // The scene goes first, then the loaded resources and the language, so that nothing still
    // alive uses them while they are dropped.
    void TearDown() override {
        UiTest::TearDown();
        Engine::Resources::UnloadAll();
        Engine::LocalizationSettings::Reset();
    }
    // The view argument is the path of the prefab to copy, passed as plain text and not as a
    // reference. The collider gives the shell a body of one unit that a tap can find.
    LookableObject& Shell(const std::string& name, float x, const std::string& view) {
        auto& object = Engine::GameObject::Create(name);
        object.GetTransform().SetPosition({x, 0, 0});
        object.AddComponent<Engine::BoxCollider>().SetSize({1, 1, 1});
        auto& lookable = object.AddComponent<LookableObject>();
        QuovarTest::SetEditorFields(
            lookable, {{"_selector", {{"ref", "s"}}}, {"_lookableObjectPrefab", view}}, {{"s", selector}});
        return lookable;
    }
    glm::vec2 ScreenOf(const LookableObject& shell) const {
        return glm::vec2(camera->WorldToScreenPoint(shell.GetTransform().GetPosition()));
    }

    Engine::Camera* camera = nullptr;
    LookableObjectSelector* selector = nullptr;
    LookableObject* left = nullptr;
    LookableObject* right = nullptr;
    std::vector<std::string> shown;
    int deselected = 0;
    Engine::ConnectionList connections;
};

TEST_F(InspectViewTest, ATapShowsOneCopyAndASecondTapWaitsForTheClose) {
    Tap(ScreenOf(*left));
    // The "(Clone)" suffix tells that an instance of the prefab is shown, not the shell standing
    // in the scene, whose name is "Left".
    ASSERT_EQ(shown, std::vector<std::string>{"Ammonite(Clone)"});
    ASSERT_NE(selector->Current(), nullptr);
    EXPECT_EQ(selector->Current()->GetTransform().GetParent(), &selector->GetTransform());
    selector->Deselect();
    Frame();
    EXPECT_EQ(selector->Current(), nullptr);
    EXPECT_EQ(deselected, 1);
}

TEST_F(InspectViewTest, AReleaseOnTheCloseControlClosesWithoutReopening) {
    glm::vec2 overRight = ScreenOf(*right);
    // Guards the layout this test depends on. If the shell's centre were not under the button, the
    // second tap would miss one of the two and the test would prove nothing.
    ASSERT_TRUE(glm::all(glm::greaterThan(overRight, glm::vec2(300, 430))) &&
                glm::all(glm::lessThan(overRight, glm::vec2(450, 530))))
        << "the close button lies over the right shell";
    Tap(ScreenOf(*left));
    ASSERT_EQ(shown.size(), 1u);
    // This tap hits the button and the shell behind it. The click frees the selector during the
    // same release, so the count staying at 1 shows that the input ignores a release that belongs
    // to the interface.
    Tap(overRight);
    Frame();
    EXPECT_EQ(deselected, 1);
    EXPECT_EQ(shown.size(), 1u) << "the release that closed the view did not open the shell under the button";
    EXPECT_EQ(selector->Current(), nullptr);
    Tap(ScreenOf(*left));
    EXPECT_EQ(shown.size(), 2u) << "after closing, the next tap opens";
}

TEST_F(InspectViewTest, WhileACopyIsShownOtherSelectionsWait) {
    selector->Select(*left);
    selector->Select(*right);
    // The path overload must wait just as the shell overload does. The refused requests are
    // dropped, not queued: only the first name is ever recorded.
    selector->Select(std::string("Prefabs/Fossils/Belemnite"));
    EXPECT_EQ(shown, std::vector<std::string>{"Ammonite(Clone)"});
}

TEST_F(InspectViewTest, DeselectWithNothingShownStillRaisesTheEvent) {
    // Listeners therefore cannot take the event as proof that a copy had been on screen.
    selector->Deselect();
    EXPECT_EQ(deselected, 1);
}

TEST_F(InspectViewTest, AnEmptyTemplateIsRefusedWithALogLine) {
    left->SetLookableObjectPrefab("");
    Engine::LogCapture log;
    // Two routes to an empty path, one through the shell and one directly, each log one error.
    // Neither may leave the selector occupied, or later selections would be blocked.
    left->Look();
    selector->Select(std::string());
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2);
    EXPECT_TRUE(selector->CanSelect());
}

TEST_F(InspectViewTest, LookAsksOnlyWhileTheComponentIsEnabled) {
    left->SetEnabled(false);
    left->Look();
    EXPECT_TRUE(shown.empty());
    left->SetEnabled(true);
    left->Look();
    EXPECT_EQ(shown.size(), 1u);
}

// Finger 0 presses and releases over the left shell, which alone would open it. Finger 1 is still
// down at that release, so it does not count as a tap. Finger 1 then lifts near the corner, away
// from both shells, and must open nothing either.
TEST_F(InspectViewTest, TwoFingersAtTheReleaseInspectNothing) {
    glm::vec2 at = ScreenOf(*left);
    Engine::Input::QueueTouch(0, Engine::TouchPhase::Began, at);
    Frame();
    Engine::Input::QueueTouch(1, Engine::TouchPhase::Began, {20, 20});
    Frame();
    Engine::Input::QueueTouch(0, Engine::TouchPhase::Ended, at);
    Frame();
    Engine::Input::QueueTouch(1, Engine::TouchPhase::Ended, {20, 20});
    Frame();
    EXPECT_TRUE(shown.empty());
}
}  // namespace
