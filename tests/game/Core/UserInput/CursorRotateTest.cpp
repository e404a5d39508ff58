/*
 * Checks how a cursor's drag events turn an object. CursorRotate listens to a cursor: a press
 * event turns the object at once and starts a routine that turns it each frame, and a release or
 * interrupt stops that routine. The first tests feed it a FixedCursor with chosen values, the
 * later ones let DefaultInput find the cursor in the scene, or run a real drag through
 * MouseHandler. The amount of a turn comes from RotateInput as delta times sensitivity, in
 * degrees.
 */
#include "game/Core/UserInput/CursorRotate.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "game/Core/UserInput/DefaultInput.h"
#include "game/Core/UserInput/NullCursor.h"
#include "game/Core/UserInput/RotateInput.h"
#include "tests/game/Core/UserInput/UserInputFixture.h"

using namespace Korvath::UserInput;
using Engine::TouchPhase;

namespace {
// A cursor whose events and values the test sets directly, so a turn depends on no real input. It
// must outlive the components that were given it.
class FixedCursor final : public Engine::Object, public ICursor {
public:
    Engine::Event<glm::vec2>& OnMouseDown() override { return down; }
    Engine::Event<glm::vec2>& OnMouseUp() override { return up; }
    Engine::Event<glm::vec2>& OnMouseInterapt() override { return interapt; }
    glm::vec2 Delta() const override { return delta; }
    glm::vec2 Position() const override { return {0, 0}; }
    float Sensitivity() const override { return sensitivity; }
    bool IsMoving() const override { return false; }
    Engine::Event<glm::vec2> down, up, interapt;
    glm::vec2 delta{0};
    float sensitivity = 1;
};

class CursorRotateTest : public UserInputTest::UserInputFixture {
protected:
    static float AngleBetween(const glm::quat& a, const glm::quat& b) {
        // The product is the rotation that leads from b to a, so equal rotations give about 0.
        // Both are normalised because glm::angle expects a unit quaternion.
        return glm::degrees(glm::angle(glm::normalize(a) * glm::inverse(glm::normalize(b))));
    }
};
}  // namespace

TEST_F(CursorRotateTest, RotateInputTurnsByDeltaTimesSensitivityInWorldSpace) {
    FixedCursor cursor;
    cursor.delta = {2, 1};
    cursor.sensitivity = 3;
    Engine::GameObject& go = Engine::GameObject::Create("Rock");
    go.GetTransform().SetEulerAngles({0, 90, 0});
    glm::quat before = go.GetTransform().GetRotation();
    RotateInput(cursor).Rotate(go.GetTransform());
    // The delta (2, 1) times 3 gives (6, 3): the vertical part turns about x by 3 and the
    // horizontal part about y by -6. Multiplying from the left applies the turn in world axes; the
    // starting yaw of 90 makes a turn in local axes come out differently.
    glm::quat expected = Engine::Transform::EulerToQuat({3, -6, 0}) * before;
    EXPECT_LT(AngleBetween(go.GetTransform().GetRotation(), expected), 1e-3f);
}

TEST_F(CursorRotateTest, RotatesFromDragStartUntilInterruptedAndNotAfterARepeatedStart) {
    FixedCursor cursor;
    cursor.delta = {0, 1};
    Engine::GameObject& go = Engine::GameObject::CreateInactive("Rock");
    // Init runs while the object is inactive, so the component has this cursor before it becomes
    // active and does not depend on DefaultInput.
    go.AddComponent<CursorRotate>().Init(cursor);
    go.SetActive(true);
    auto angle = [&go] { return go.GetTransform().GetEulerAngles().x; };

    Frame();
    EXPECT_FLOAT_EQ(angle(), 0);
    cursor.down.Raise({0, 0});
    // A second start turns once at once, as every start does, but leaves one routine running.
    cursor.down.Raise({0, 0});
    // A turn is 1 degree here. The two starts make 2, and the next frame adds 1 for a single
    // routine; two running routines would reach 4.
    EXPECT_NEAR(angle(), 2, 1e-3f);
    Frame();
    EXPECT_NEAR(angle(), 3, 1e-3f);
    cursor.interapt.Raise({0, 0});
    Frame();
    Frame();
    EXPECT_NEAR(angle(), 3, 1e-3f);
    // From 3 degrees the start adds one and the frame another, which makes 5; after the release
    // the last frame adds nothing.
    cursor.down.Raise({0, 0});
    Frame();
    cursor.up.Raise({0, 0});
    Frame();
    EXPECT_NEAR(angle(), 5, 1e-3f);
}

TEST_F(CursorRotateTest, DefaultInputFindsTheMouseHandlerOrFallsBackToANullCursor) {
    {
        Engine::LogCapture log;
        ICursor& cursor = DefaultInput::I().Cursor();
        EXPECT_NE(dynamic_cast<NullCursor*>(&cursor), nullptr);
        EXPECT_TRUE(log.Contains("Could not find MouseHandler!"));
        EXPECT_EQ(Engine::World::Find("Default Input"), &DefaultInput::I().GetGameObject());
        // A CursorRotate on the null cursor never turns.
        Engine::GameObject& go = Engine::GameObject::Create("Rock");
        go.AddComponent<CursorRotate>();
        cursor.OnMouseDown().Raise({0, 0});
        Frame();
        EXPECT_EQ(go.GetTransform().GetRotation(), glm::quat(1, 0, 0, 0));
    }
    // A new scene: the old DefaultInput went with its scene, the new one searches again.
    Engine::Scene& next = Engine::World::CreateScene("Next");
    // The new scene becomes active before the first one is unloaded, so the handler and the next
    // DefaultInput do not land in the scene that goes away.
    Engine::World::SetActiveScene(next);
    Engine::World::UnloadScene(*Engine::World::LoadedScenes().front());
    MouseHandler& handler = Handler();
    EXPECT_EQ(&DefaultInput::I().Cursor(), static_cast<ICursor*>(&handler));
}

TEST_F(CursorRotateTest, DragThroughTheMouseHandlerTurnsTheObject) {
    MouseHandler& handler = Handler();
    // With scale and sensitivity both at 1, a pixel is a degree, so the drag of 10 pixels gives 10
    // degrees.
    handler._deltaScale = 1.0f;
    handler.SetSensitivity(1);
    Engine::GameObject& go = Engine::GameObject::Create("Rock");
    go.AddComponent<CursorRotate>();
    Press({100, 100});
    Move({100, 110});
    EXPECT_TRUE(handler.IsMoving());
    EXPECT_NEAR(go.GetTransform().GetEulerAngles().x, 10, 1e-3f);
    Release({100, 110});
    Move({100, 130});
    EXPECT_NEAR(go.GetTransform().GetEulerAngles().x, 10, 1e-3f);
}
