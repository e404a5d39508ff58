/*
 * Pins where the camera stops, when it reports a limit, what moves with it and how a drag becomes
 * motion. Each test calls Rig to get a camera at x = 100, then either passes offsets straight to
 * Move or plays a whole drag through the input queue. Tests that rig more than once reset the
 * player loop in between and choose the manual clock again.
 */
#include "game/View/CameraComponents/CameraMovement.h"
#include "tests/game/Core/UserInput/UserInputFixture.h"
#include "tests/game/View/CameraComponents/CameraRig.h"
#include "tests/libs/QuovarExtentions/SceneSupport.h"

namespace {
using View::CameraComponents::CameraMovement;

class CameraMovementTest : public CameraTest::CameraRig {};

TEST_F(CameraMovementTest, LimitsAndFlagsAroundTheStart) {
    struct Case {
        const char* name;
        bool single;
        float target;
        float x;
        bool left;
        bool right;
    };
    const Case cases[] = {
        {"far past the right limit stops on it", false, 100, 108, false, true},
        {"far past the left limit stops on it", false, -100, 92, true, false},
        {"just inside the right band", false, 7.6f, 107.6f, false, true},
        {"at the inner edge of the left band, not counted", false, -7.5f, 92.5f, false, false},
        {"just inside the left band", false, -7.6f, 92.4f, true, false},
        {"in the middle", false, 3, 103, false, false},
        {"single width: far right stops at 20", true, 100, 120, false, true},
        {"single width: far left stops at -20", true, -100, 80, true, false},
    };
    // In the table target is relative to the start and x is absolute: widths of 8 around 100 give
    // limits at 92 and 108. A flag comes on shortly before its limit, for -7.6 but not for -7.5.
    // With single width, 20 replaces both widths and the limits are 80 and 120.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig(8, 8, c.single, 20);
        // Many steps toward a fixed point reach it, or the limit before it.
        for (int i = 0; i < 600; ++i) {
            // Recomputed for each step, because one Move covers only part of the way.
            float offset = 100 + c.target - camera->GetTransform().GetPosition().x;
            if (offset == 0) break;
            camera->Move({offset, 0, 0});
            Engine::PlayerLoop::RunFrames(1, 1.0 / 60);
        }
        EXPECT_NEAR(camera->GetTransform().GetPosition().x, c.x, 1e-3f);
        EXPECT_EQ(camera->ReachedLeft(), c.left);
        EXPECT_EQ(camera->ReachedRight(), c.right);
        Engine::PlayerLoop::Reset();
        Engine::PlayerLoop::UseManualClock();
    }
}

TEST_F(CameraMovementTest, FollowersMoveByTheCamerasOffsetAndOnlyXChanges) {
    Rig(8, 8, false, 20);
    auto& far = Engine::GameObject::Create("far");
    far.GetTransform().SetPosition({5, 6, 7});
    Follow(far);
    // The 40s in y and z must have no effect: y stays 1 and z stays -10.
    camera->Move({100, 40, 40});
    Engine::PlayerLoop::RunFrames(30, 1.0 / 60);
    camera->Move({100, 0, 0});
    glm::vec3 at = camera->GetTransform().GetPosition();
    EXPECT_FLOAT_EQ(at.y, 1);
    EXPECT_FLOAT_EQ(at.z, -10);
    // The follower keeps its own place and adds the camera's travel. No frame runs between the
    // last Move and this check, so it may not lag behind.
    EXPECT_NEAR(far.GetTransform().GetPosition().x, 5 + (at.x - 100), 1e-4f);
    EXPECT_EQ(far.GetTransform().GetPosition().y, 6);
}

TEST_F(CameraMovementTest, ADragPansOppositeToTheFingerAndRaisesStartAndStop) {
    Rig(8, 8, false, 20);
    int started = 0, stopped = 0;
    connections += camera->StartedMoving().AddListener([&] { ++started; });
    connections += camera->StoppedMoving().AddListener([&] { ++stopped; });
    Drag(60, {300, 500}, {200, 500}, 1.0);
    // The drag spans 122 frames, 30 held, 61 sliding, 30 held and 1 for the release, yet each
    // event may come only once.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(stopped, 1);
    EXPECT_GT(camera->GetTransform().GetPosition().x, 100.5f) << "a drag to the left moves the camera right";
}

TEST_F(CameraMovementTest, ADragOverTheInterfaceDoesNotMoveTheCamera) {
    Rig(8, 8, false, 20);
    OverUI(true);
    Drag(60, {300, 500}, {100, 500}, 1.0);
    EXPECT_EQ(camera->GetTransform().GetPosition().x, 100);
}

TEST_F(CameraMovementTest, TheSameDragEndsInTheSamePlaceAt30And144FramesASecond) {
    float ends[2];
    int rates[2] = {30, 144};
    for (int i = 0; i < 2; ++i) {
        // Limits 1000 units away keep clamping out of the comparison, so the two runs differ in
        // frame rate alone.
        Rig(1000, 1000, false, 20);
        Drag(rates[i], {400, 500}, {250, 500}, 1.0);
        ends[i] = camera->GetTransform().GetPosition().x;
        Engine::PlayerLoop::Reset();
        Engine::PlayerLoop::UseManualClock();
    }
    EXPECT_GT(ends[0], 110) << "moved well beyond a few pixels";
    EXPECT_LT(ends[0], 1000) << "not stopped by a limit";
    EXPECT_NEAR(ends[0], ends[1], 1e-3f);
}
}  // namespace
