#include "game/Core/UserInput/PointerOverUI.h"

#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "tests/game/Core/UserInput/ClickFixture.h"

using namespace Korvath::UserInput;

namespace {
// A canvas whose lower half of the screen is covered by a panel, over a 3D scene.
class PointerOverUITest : public UserInputTest::ClickFixture {
protected:
    void SetUp() override {
        ClickFixture::SetUp();
        MouseHandler::SetOverUITest({});
        Scene();
        Engine::GameObject& canvas = Engine::GameObject::Create("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        Engine::GameObject& panel = Engine::GameObject::Create("Panel", &canvas.GetTransform());
        auto& rect = Engine::RectTransform::Ensure(panel);
        rect.SetPivot({0, 0});
        rect.Set({0, 0}, {0, 0}, {0, 0}, {1080, 960});
        panel.AddComponent<Engine::Image>();
    }
    void TearDown() override {
        MouseHandler::SetOverUITest({});
        ClickFixture::TearDown();
    }
};

TEST_F(PointerOverUITest, MouseHandlerAsksTheEventSystemForTheMouseAndForFingers) {
    MouseHandler& handler = Handler();
    Move({270, 100});
    EXPECT_TRUE(handler.IsOverUI());
    Move({270, 800});
    EXPECT_FALSE(handler.IsOverUI());

    Touch(0, Engine::TouchPhase::Began, {270, 100});
    EXPECT_TRUE(handler.IsOverUI());
    // The lifting frame still counts, so the release of a tap on a panel is not a tap on the scene.
    Touch(0, Engine::TouchPhase::Ended, {270, 100});
    EXPECT_TRUE(handler.IsOverUI());
    Frame();
    EXPECT_FALSE(handler.IsOverUI());
    Touch(1, Engine::TouchPhase::Began, {270, 800});
    EXPECT_FALSE(handler.IsOverUI());
}

TEST_F(PointerOverUITest, NoEventSystemMeansNotOverTheUI) {
    Engine::EventSystem::Current()->GetGameObject().SetActive(false);
    MouseHandler& handler = Handler();
    Move({270, 100});
    EXPECT_FALSE(handler.IsOverUI());
    EXPECT_FALSE(IsPointerOverUI());
}
}  // namespace
