/*
 * Checks the component that glides the camera onto the nearest rock once the player has been idle
 * for five seconds. Build sets up the camera rig, places rocks along x and starts the glide
 * component through Init. The tests then let time pass with Wait, interrupt it with Tap or a drag,
 * and read the camera's x and the chosen rock. Times are picked just before and just after the
 * five-second mark.
 */
#include "game/Core/StoneGeneration/RandomRockData.h"
#include "game/View/Rock/IdleCameraToStone.h"
#include "tests/game/View/CameraComponents/CameraRig.h"

namespace {
using Core::CompleteRock::NotReadyRock;
using View::Rock::IdleCameraToStone;

// The location camera at x 100 with wide limits, a glide of 5 s, and preview rocks along x.
class IdleCameraToStoneTest : public CameraTest::CameraRig {
protected:
    void Build(std::vector<float> xs) {
        Rig(1000, 1000, false, 20);
        // Build can run more than once in a test, so pointers from the previous round are dropped
        // first.
        rocks.clear();
        for (size_t i = 0; i < xs.size(); ++i) {
            auto& rock = Engine::GameObject::Create("rock" + std::to_string(i));
            rock.GetTransform().SetPosition({xs[i], 0, 0});
            rocks.push_back(&rock.AddComponent<NotReadyRock>());
        }
        // Stays inactive until the camera and pointer references are set; Init then switches it
        // on.
        auto& object = Engine::GameObject::CreateInactive("Idle camera");
        glide = &object.AddComponent<IdleCameraToStone>();
        QuovarTest::SetEditorFields(
            *glide, {{"cameraMovement", {{"ref", "camera"}}}, {"userInput", {{"ref", "mouse"}}}},
            {{"camera", camera}, {"mouse", cursor}});
        glide->Init(rocks);
    }
    float CameraX() const { return camera->GetTransform().GetPosition().x; }
    void Wait(double seconds, int fps = 60) {
        Engine::PlayerLoop::RunFrames(static_cast<int>(seconds * fps + 0.5), 1.0 / fps);
    }
    // Press and release get a frame each, so the release that restarts the idle time is seen as an
    // event of its own.
    void Tap(glm::vec2 at = {10, 10}) {
        Engine::Input::QueueMouseButton(0, true, at);
        Engine::PlayerLoop::RunFrames(1);
        Engine::Input::QueueMouseButton(0, false, at);
        Engine::PlayerLoop::RunFrames(1);
    }

    std::vector<NotReadyRock*> rocks;
    IdleCameraToStone* glide = nullptr;
};

TEST_F(IdleCameraToStoneTest, InitSwitchesTheObjectOn) {
    Build({90});
    EXPECT_TRUE(glide->GetGameObject().ActiveSelf());
}

TEST_F(IdleCameraToStoneTest, AfterFiveIdleSecondsGlidesOntoTheNearestRock) {
    // From x 100 the distances are 40, 12 and 30, so the middle entry wins, not the first one.
    Build({60, 112, 130});
    Wait(4.9);
    EXPECT_FALSE(glide->IsMoving());
    EXPECT_EQ(CameraX(), 100);
    Wait(0.2);
    ASSERT_TRUE(glide->IsMoving());
    EXPECT_EQ(glide->CurrentRock(), &rocks[1]->GetGameObject());
    // The glide began about 0.1 s ago and lasts 5 s, so it has just arrived.
    Wait(5);
    EXPECT_NEAR(CameraX(), 112, 1e-3f);
}

TEST_F(IdleCameraToStoneTest, EqualDistancesKeepTheListOrder) {
    // Both rocks are 10 away, one on each side, so the tie goes to the first in the list.
    Build({110, 90});
    Wait(5.1);
    EXPECT_EQ(glide->CurrentRock(), &rocks[0]->GetGameObject());
}

TEST_F(IdleCameraToStoneTest, AReleaseStopsTheGlideAndStartsTheFiveSecondsAgain) {
    Build({120});
    // One second into the glide, with the camera between 100 and 120.
    Wait(6);
    ASSERT_TRUE(glide->IsMoving());
    Tap();
    EXPECT_FALSE(glide->IsMoving());
    float stoppedAt = CameraX();
    // 4.9 s after the release, though nearly 11 s after Init: the idle time is counted from the
    // release.
    Wait(4.9);
    EXPECT_FALSE(glide->IsMoving());
    EXPECT_EQ(CameraX(), stoppedAt);
    Wait(0.2);
    EXPECT_TRUE(glide->IsMoving());
}

TEST_F(IdleCameraToStoneTest, RocksThatAreGoneOrSwitchedOffAreNeverChosen) {
    // The two nearest, 1 and 3 away, are taken out by different means, which leaves the rock 40
    // away.
    Build({101, 103, 140});
    Engine::Destroy(rocks[0]->GetGameObject());
    rocks[1]->GetGameObject().SetActive(false);
    Wait(5.1);
    ASSERT_TRUE(glide->IsMoving());
    EXPECT_EQ(glide->CurrentRock(), &rocks[2]->GetGameObject());
}

TEST_F(IdleCameraToStoneTest, ARockThatGoesMidGlideHandsTheGlideToTheNextOne) {
    Build({120, 70});
    Wait(5.5);
    ASSERT_EQ(glide->CurrentRock(), &rocks[0]->GetGameObject());
    Engine::Destroy(rocks[0]->GetGameObject());
    // Enough for one five-second glide but not for another idle wait before it, so the switch to
    // the other rock has to happen without a new countdown.
    Wait(6);
    EXPECT_NEAR(CameraX(), 70, 1e-3f) << "the glide went on to the rock that is left";
    rocks[1]->GetGameObject().SetActive(false);
    Wait(1);
    EXPECT_FALSE(glide->IsMoving()) << "with no rock left the camera rests";
}

TEST_F(IdleCameraToStoneTest, FollowAndReturnEndInTheSamePlaceAt30And144FramesASecond) {
    float afterDrag[2], afterReturn[2];
    const int rates[2] = {30, 144};
    for (int i = 0; i < 2; ++i) {
        Build({100, 140});
        Drag(rates[i], {400, 500}, {300, 500}, 1.0);
        afterDrag[i] = CameraX();
        // Covers the five idle seconds and the five-second glide, with two seconds to spare.
        Wait(12, rates[i]);
        afterReturn[i] = CameraX();
        // Gives the second frame rate a fresh loop; the manual clock is chosen again after the
        // reset so that RunFrames sets the time step.
        Engine::PlayerLoop::Reset();
        Engine::PlayerLoop::UseManualClock();
    }
    EXPECT_GT(afterDrag[0], 104);
    EXPECT_NEAR(afterDrag[0], afterDrag[1], 1e-3f);
    EXPECT_NEAR(afterReturn[0], 100, 1e-3f) << "back on the nearest rock";
    EXPECT_NEAR(afterReturn[1], 100, 1e-3f);
}
}  // namespace
