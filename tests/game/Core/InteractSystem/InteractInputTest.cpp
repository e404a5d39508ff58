#include "game/Core/InteractSystem/InteractInput.h"

#include "engine/Physics/CircleCollider2D.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"
#include "tests/game/Core/UserInput/UserInputFixture.h"

using namespace Core::InteractSystem;

namespace {
// An orthographic main camera showing 10 world units over the 960 px screen height (96 px per unit,
// world origin at the screen centre), an InteractInput, and round 2D targets that note their taps.
class InteractInputTest : public UserInputTest::UserInputFixture {
protected:
    void SetUp() override {
        UserInputFixture::SetUp();
        Engine::Screen::SetSize(540, 960);
        Engine::GameObject& cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        auto& camera = cameraObject.AddComponent<Engine::Camera>();
        camera.SetMainCamera(true);
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(5);
        input = &Engine::GameObject::Create("Interact Input").AddComponent<InteractInput>();
    }
    Interacteble& Target(const std::string& name, glm::vec2 world) {
        Engine::GameObject& go = Engine::GameObject::Create(name);
        go.GetTransform().SetPosition({world, 0});
        go.AddComponent<Engine::CircleCollider2D>().SetRadius(0.5f);
        auto& target = go.AddComponent<Interacteble>();
        connections += target.Interacted().AddListener(
            [this](Engine::Ref<Engine::GameObject> go) { taps.push_back(go ? go->GetName() : "null"); });
        return target;
    }
    static glm::vec2 Screen(glm::vec2 world) { return glm::vec2(270, 480) + world * 96.0f; }

    InteractInput* input = nullptr;
    std::vector<std::string> taps;
};

TEST_F(InteractInputTest, TapNeedsThePressAndTheReleaseOnTheSameTarget) {
    Target("A", {-1, 0});
    Target("B", {1, 0});
    // A plain collider without a target, and empty space.
    Engine::GameObject::Create("Wall").AddComponent<Engine::CircleCollider2D>().SetRadius(0.2f);
    struct Case {
        const char* name;
        glm::vec2 press;
        glm::vec2 release;
        std::vector<std::string> taps;
    };
    const Case cases[] = {
        {"press and release on A", {-1, 0}, {-1.2f, 0.1f}, {"A"}},
        {"press on A, release on B", {-1, 0}, {1, 0}, {}},
        {"press on A, release outside", {-1, 0}, {-2, 3}, {}},
        {"then press outside, release on A", {-2, 3}, {-1, 0}, {}},
        {"press on A, release on a plain collider", {-1, 0}, {0, 0}, {}},
        {"press on a plain collider, release on B", {0, 0}, {1, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        taps.clear();
        Press(Screen(c.press));
        Release(Screen(c.release));
        EXPECT_EQ(taps, c.taps);
        EXPECT_EQ(input->Selected(), nullptr);
    }
}

TEST_F(InteractInputTest, DisabledTargetIsNotTapped) {
    Interacteble& a = Target("A", {-1, 0});
    a.SetEnabled(false);
    Press(Screen({-1, 0}));
    Release(Screen({-1, 0}));
    EXPECT_TRUE(taps.empty());
    a.SetEnabled(true);
    a.Interact();
    EXPECT_EQ(taps, std::vector<std::string>{"A"});
}

// Disabling the detector between a press and its release drops the selection: the release it never heard
// must not leave A selected for a later press elsewhere and release on A.
TEST_F(InteractInputTest, DisablingBetweenPressAndReleaseDropsTheSelection) {
    Target("A", {-1, 0});
    Press(Screen({-1, 0}));
    EXPECT_NE(input->Selected(), nullptr);
    input->SetEnabled(false);
    Release(Screen({-1, 0}));
    input->SetEnabled(true);
    Press(Screen({-2, 3}));
    Release(Screen({-1, 0}));
    EXPECT_TRUE(taps.empty());
}
}  // namespace
