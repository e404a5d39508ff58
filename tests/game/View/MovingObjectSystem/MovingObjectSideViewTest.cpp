/*
 * Moves a boat back and forth along a straight track and checks that its picture is mirrored on
 * the return leg and restored on the next outward one. The view reads the direction from the mover
 * and changes only the child picture's scale. A manual clock makes each frame exactly 0.25 s, so
 * the checks fall on known legs.
 */
#include "engine/Animation/Spline.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "game/View/MovingObjectSystem/MovingObjectSideView.h"
#include "tests/libs/QuovarExtentions/SceneSupport.h"

namespace {
using View::MovingObjectSystem::MovingObjectSideView;

TEST(MovingObjectSideViewTest, TurningAtTheFarEndMirrorsThePictureAndTurningBackRestoresIt) {
    Engine::PlayerLoop::Reset();
    Engine::PlayerLoop::UseManualClock();
    auto& track = Engine::GameObject::Create("track").AddComponent<Engine::SplineContainer>();
    track.GetSpline().SetType(Engine::SplineType::Linear);
    track.GetSpline().Add(glm::vec3(0, 0, 0));
    track.GetSpline().Add(glm::vec3(10, 0, 0));
    // Stays inactive until the mover and the view have their references.
    auto& boat = Engine::GameObject::CreateInactive("boat");
    auto& mover = boat.AddComponent<Core::MovingObjectSystem::MovingObject>();
    QuovarTest::SetEditorFields(mover, {{"_moveSpeed", 1.0f}, {"_trajectory", {{"ref", "track"}}}},
                                {{"track", &track}});
    auto& picture = Engine::GameObject::Create("picture", &boat.GetTransform());
    auto& view = boat.AddComponent<MovingObjectSideView>();
    QuovarTest::SetEditorFields(view,
                                {{"_movingObject", {{"ref", "boat"}}}, {"_viewRoot", {{"ref", "picture"}}}},
                                {{"boat", &mover}, {"picture", &picture.GetTransform()}});
    boat.SetActive(true);
    // 5 frames make 1.25 s, just past the far end. The next 4 reach 2.25 s, past the start and
    // outward again.
    Engine::PlayerLoop::RunFrames(5, 0.25);
    EXPECT_EQ(picture.GetTransform().GetLocalScale(), glm::vec3(-1, 1, 1)) << "on the way back";
    Engine::PlayerLoop::RunFrames(4, 0.25);
    EXPECT_EQ(picture.GetTransform().GetLocalScale(), glm::vec3(1, 1, 1)) << "out again";
    view.SetEnabled(false);
    // Another second reverses the boat once more, so an enabled view would have mirrored the
    // picture by now.
    Engine::PlayerLoop::RunFrames(4, 0.25);
    EXPECT_EQ(picture.GetTransform().GetLocalScale(), glm::vec3(1, 1, 1))
        << "a disabled view no longer follows";
    Engine::PlayerLoop::Reset();
}
}  // namespace
