/*
 * Runs a mover along a straight spline and checks its position and direction after whole frames. A
 * frame first places the object at the current parameter and then advances it, so the position
 * lags one step behind. At either end the parameter is clamped and the direction flips with an
 * event.
 */
#include <gmock/gmock.h>

#include <vector>

#include "engine/Core/GameObject.h"
#include "game/Core/MovingObjectSystem/MovingObject.h"
#include "tests/libs/QuovarExtentions/SceneSupport.h"

namespace {
using Core::MovingObjectSystem::MovingObject;
using ::testing::ElementsAre;

// A quarter second is exact in binary, so the steps add up without clock error.
constexpr double STEP = 0.25;

class MovingObjectTest : public QuovarTest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        track = &Engine::GameObject::Create("track").AddComponent<Engine::SplineContainer>();
        // A linear spline from x 0 to x 10 makes the position simply ten times the parameter, so
        // the expected values can be worked out by hand.
        track->GetSpline().SetType(Engine::SplineType::Linear);
        track->GetSpline().Add(glm::vec3(0, 0, 0));
        track->GetSpline().Add(glm::vec3(10, 0, 0));
    }
    MovingObject& Make(float speed) {
        auto& object = Engine::GameObject::CreateInactive("boat");
        auto& mover = object.AddComponent<MovingObject>();
        // The trajectory is stored by name, and the second table resolves "track" to the spline
        // made in SetUp. Both are applied before the object wakes.
        QuovarTest::SetEditorFields(mover, {{"_moveSpeed", speed}, {"_trajectory", {{"ref", "track"}}}},
                                    {{"track", track}});
        object.SetActive(true);
        return mover;
    }
    Engine::SplineContainer* track = nullptr;
};

TEST_F(MovingObjectTest, PlacesTheObjectAtTheParameterBeforeEachAdvance) {
    auto& mover = Make(0.05f);
    Engine::PlayerLoop::RunFrames(4, STEP);
    // Three advances of 0.25 s x 0.05 lie behind the fourth frame's placement.
    EXPECT_NEAR(mover.GetTransform().GetPosition().x, 10 * 3 * 0.0125f, 1e-4f);
    EXPECT_EQ(mover.Direction(), 1);
}

TEST_F(MovingObjectTest, TurnsAtEachEndInTheSameFrame) {
    // One frame takes the parameter from 0 to 1.04: clamped to 1 and turned at once; the next one
    // overshoots below 0 and turns again.
    auto& mover = Make(4.16f);
    std::vector<float> directions;
    Engine::Connection connection = mover.DirectionChanged().Add([&](float d) { directions.push_back(d); });
    Engine::PlayerLoop::RunFrames(1, STEP);
    EXPECT_THAT(directions, ElementsAre(-1));
    EXPECT_EQ(mover.Direction(), -1);
    // This frame places the boat at parameter 1 and then takes it to 1 - 1.04 = -0.04, which is
    // clamped to 0. The position still shows the far end although the direction has already
    // flipped back.
    Engine::PlayerLoop::RunFrames(1, STEP);
    EXPECT_NEAR(mover.GetTransform().GetPosition().x, 10, 1e-4f) << "placed at the end it had been clamped to";
    EXPECT_THAT(directions, ElementsAre(-1, 1));
}

TEST_F(MovingObjectTest, WithoutATrajectoryItSaysSoOnceAndStays) {
    Engine::LogCapture log;
    // Created active with no trajectory assigned. Five frames with a single error show that the
    // mover does not repeat the complaint each frame.
    auto& mover = Engine::GameObject::Create("boat").AddComponent<MovingObject>();
    mover.GetTransform().SetPosition({1, 2, 3});
    Engine::PlayerLoop::RunFrames(5, STEP);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
    EXPECT_EQ(mover.GetTransform().GetPosition(), glm::vec3(1, 2, 3));
}
}  // namespace
