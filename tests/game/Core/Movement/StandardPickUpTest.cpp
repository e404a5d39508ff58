/*
 * Flies rocks to a pick-up point and checks when and where they land, how their scale changes and
 * when the point accepts another. A test builds a point with its movement flags, starts a flight
 * with MoveObject and steps the manual clock. The point's two events record the started and landed
 * objects in the fixture, and Fly waits on that record. The later tests disturb a flight by
 * moving, destroying, refusing or stopping something, and check whether the point becomes free
 * again.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <optional>
#include <string>

#include "engine/Animation/Tween.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "game/Core/Movement/StandardPickUp.h"
#include "tests/libs/QuovarExtentions/SceneSupport.h"

namespace {
using Korvath::Movement::StandardPickUp;

constexpr double STEP = 1.0 / 60.0;

// A pick-up point at the origin and a rock lying away from it; every flight is watched from its start
// to its landing.
class StandardPickUpTest : public QuovarTest::SceneTest {
protected:
    // The two flags choose the movement: speed flies at a steady rate, time takes a fixed
    // duration, speed wins if both are set, and neither means a jump. They are set while the
    // object is inactive, so they are in place before it wakes.
    StandardPickUp& Point(bool speed, bool time) {
        auto& object = Engine::GameObject::CreateInactive("PickUpPoint");
        auto& pickUp = object.AddComponent<StandardPickUp>();
        QuovarTest::SetEditorFields(pickUp, {{"_speedMovement", speed}, {"_timeMovement", time}});
        object.SetActive(true);
        connections += pickUp.PickUpStarted().Add([this](Engine::GameObject* o) { started = o; });
        connections += pickUp.PickUpCompleted().Add([this](Engine::GameObject* o) {
            landed = o;
            landedAt = Engine::Time::Elapsed();
            // The scale is read inside the event, so the test sees what a listener would see at
            // that moment and not a value set afterwards.
            landedScale = o->GetTransform().GetLocalScale();
        });
        return pickUp;
    }
    Engine::GameObject& Rock(glm::vec3 position, float scale = 1) {
        auto& rock = Engine::GameObject::Create("Rock");
        rock.GetTransform().SetPosition(position);
        rock.GetTransform().SetLocalScale(glm::vec3(scale));
        return rock;
    }
    // Frames until the flight lands, at most the given seconds; the flight time from its start.
    std::optional<double> Fly(double seconds) {
        // The landed record must be null on entry, otherwise the loop is skipped and the result
        // comes from an older flight. The start is the time of this call, so frames run between
        // MoveObject and Fly are not part of the returned length.
        double start = Engine::Time::Elapsed();
        // Two frames are added as slack for rounding and for the landing frame. Fly(1), for
        // example, gives up after about 62 frames and returns no value.
        for (int i = 0; i < static_cast<int>(seconds / STEP) + 2 && landed == nullptr; ++i)
            Engine::PlayerLoop::RunFrames(1, STEP);
        if (landed == nullptr) return std::nullopt;
        return landedAt - start;
    }

    Engine::LogCapture log;
    Engine::ConnectionList connections;
    Engine::GameObject* started = nullptr;
    Engine::GameObject* landed = nullptr;
    double landedAt = 0;
    glm::vec3 landedScale{0};
};

TEST_F(StandardPickUpTest, EachStrategyLandsTheObjectAtThePointWithTheEndScale) {
    struct Case {
        const char* name;
        bool speed;
        bool time;
        glm::vec3 from;
        double seconds;
    };
    const Case cases[] = {
        {"speed: 3 units at 1 unit/s", true, false, {3, 0, 0}, 3.0},
        {"time: 0.5 s whatever the distance", false, true, {0, 40, 0}, 0.5},
        {"speed wins over time", true, true, {0, 0, 2}, 2.0},
        {"neither: a jump in one frame", false, false, {5, 5, 5}, STEP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets an empty scene and a fresh clock, and the records are cleared below so
        // that the last landing cannot pass for a new one.
        Engine::PlayerLoop::Reset();
        Engine::PlayerLoop::UseManualClock();
        landed = started = nullptr;
        StandardPickUp& pickUp = Point(c.speed, c.time);
        // The point is moved off the origin and the rock is placed relative to it, so the distance
        // flown is the length of the case's offset. For (0, 0, 2) that is 2 units, or 2 s at 1
        // unit/s.
        pickUp.GetTransform().SetPosition({1, 1, 1});
        Engine::GameObject& rock = Rock(c.from + glm::vec3(1), 0.01f);
        pickUp.MoveObject(&rock, glm::vec3(2.5f));
        EXPECT_EQ(started, &rock);
        EXPECT_TRUE(pickUp.IsBusy());
        std::optional<double> flight = Fly(c.seconds + 1);
        ASSERT_TRUE(flight.has_value());
        // Two and a half frames are about 0.042 s, room for the frames lost at the start and end
        // of a flight.
        EXPECT_NEAR(*flight, c.seconds, 2.5 * STEP) << "the flight's length";
        // The speed flight ends once within 1e-5 of the goal; the others end exactly on it.
        EXPECT_LT(glm::length(rock.GetTransform().GetPosition() - glm::vec3(1)), 1e-5f);
        if (!c.speed) {
            EXPECT_EQ(rock.GetTransform().GetPosition(), glm::vec3(1));
        }
        EXPECT_EQ(landedScale, glm::vec3(2.5f)) << "the end scale is set before PickUpCompleted";
        EXPECT_FALSE(pickUp.IsBusy());
        // Drops the listeners on this case's point before the next reset takes the scene away.
        connections.Clear();
    }
}

TEST_F(StandardPickUpTest, TheScaleGrowsAlongTheFlightAndArrivesWithIt) {
    StandardPickUp& pickUp = Point(true, false);
    Engine::GameObject& rock = Rock({3, 0, 0}, 0.01f);
    // A point of unit scale: the shrunk rock still grows on the way rather than popping up on arrival.
    pickUp.MoveObject(&rock, glm::vec3(1));
    // Ninety frames are 1.5 s, half of the 3 s flight. The scale should then be 0.01 + 0.99 / 2 =
    // 0.505, and the position tolerance of 0.05 equals three frames of travel.
    Engine::PlayerLoop::RunFrames(90, STEP);
    EXPECT_NEAR(rock.GetTransform().GetPosition().x, 1.5f, 0.05f);
    EXPECT_NEAR(rock.GetTransform().GetLocalScale().x, 0.505f, 0.05f) << "half way, half grown";
    ASSERT_TRUE(Fly(2).has_value());
    EXPECT_EQ(rock.GetTransform().GetLocalScale(), glm::vec3(1));
}

TEST_F(StandardPickUpTest, AnObjectAlreadyAtItsEndScaleFliesWithoutAScaleTween) {
    StandardPickUp& pickUp = Point(false, true);
    Engine::GameObject& rock = Rock({1, 0, 0});
    pickUp.MoveObject(&rock, glm::vec3(1));
    // Checked straight after the call, since a scale tween would already be active here. The rock
    // starts at scale 1 and is asked to end at 1.
    EXPECT_EQ(Engine::Tween::ActiveCount(), 0);
    ASSERT_TRUE(Fly(1).has_value());
    EXPECT_EQ(rock.GetTransform().GetLocalScale(), glm::vec3(1));
}

// The dig's point rides the camera, which pans with drags: a goal taken once at the start left the rock
// off the point for its whole hold.
TEST_F(StandardPickUpTest, APointMovedDuringTheFlightGetsTheObjectWhereItIsNow) {
    for (bool speed : {true, false}) {
        SCOPED_TRACE(speed ? "speed" : "time");
        Engine::PlayerLoop::Reset();
        Engine::PlayerLoop::UseManualClock();
        // Without this the second pass would find the first pass's rock recorded as landed, and
        // Fly would return at once.
        landed = nullptr;
        StandardPickUp& pickUp = Point(speed, !speed);
        Engine::GameObject& rock = Rock({0.5f, 0, 0});
        pickUp.MoveObject(&rock, glm::vec3(1));
        // Ten frames are about 0.17 s, while both flights take 0.5 s, so the point moves with the
        // rock still under way.
        Engine::PlayerLoop::RunFrames(10, STEP);
        pickUp.GetTransform().SetPosition({0, 0.25f, 0});
        ASSERT_TRUE(Fly(2).has_value());
        EXPECT_LT(glm::length(rock.GetTransform().GetPosition() - glm::vec3(0, 0.25f, 0)), 1e-5f);
        connections.Clear();
    }
}

TEST_F(StandardPickUpTest, ASecondObjectDuringAFlightIsRefusedAndTheFirstFliesOn) {
    StandardPickUp& pickUp = Point(false, true);
    Engine::GameObject& first = Rock({2, 0, 0});
    Engine::GameObject& second = Rock({-2, 0, 0});
    pickUp.MoveObject(&first, glm::vec3(1));
    Engine::PlayerLoop::RunFrames(3, STEP);
    // The refusal must leave both objects alone: the target stays the first rock, and the second
    // is not moved even by a frame's worth.
    pickUp.MoveObject(&second, glm::vec3(1));
    EXPECT_TRUE(log.Contains("PickUpPoint received a target but already moving another!"));
    EXPECT_EQ(pickUp.Target(), &first);
    EXPECT_EQ(second.GetTransform().GetPosition(), glm::vec3(-2, 0, 0));
    ASSERT_TRUE(Fly(1).has_value());
    EXPECT_EQ(landed, &first);

    // Cleared so that the second landing is waited for, and not read from the first one.
    landed = nullptr;
    pickUp.MoveObject(&second, glm::vec3(1));
    ASSERT_TRUE(Fly(1).has_value()) << "accepted once the first has landed";
    EXPECT_EQ(landed, &second);
}

TEST_F(StandardPickUpTest, ANullTargetIsRefusedWithAWarning) {
    StandardPickUp& pickUp = Point(true, false);
    // A null target must be turned away before the point marks itself busy or raises its start
    // event, otherwise no landing would ever free it.
    pickUp.MoveObject(nullptr, glm::vec3(1));
    EXPECT_TRUE(log.Contains("PickUpPoint received a null target!"));
    EXPECT_FALSE(pickUp.IsBusy());
    EXPECT_EQ(started, nullptr);
}

TEST_F(StandardPickUpTest, AnObjectDestroyedInFlightEndsTheFlightAndFreesThePoint) {
    StandardPickUp& pickUp = Point(false, true);
    Engine::GameObject& rock = Rock({2, 0, 0});
    // The end scale of 2 differs from the rock's 1, so the rock is lost with its scale change
    // still unfinished.
    pickUp.MoveObject(&rock, glm::vec3(2));
    Engine::PlayerLoop::RunFrames(3, STEP);
    Engine::Destroy(rock);
    Engine::PlayerLoop::RunFrames(3, STEP);
    // A lost object is no landing: the point becomes free, but PickUpCompleted is not raised.
    EXPECT_EQ(landed, nullptr);
    EXPECT_FALSE(pickUp.IsBusy());
    EXPECT_TRUE(log.Contains("lost its target in flight"));
}

TEST_F(StandardPickUpTest, TheRoutineOfAnObjectThatDiedNeverEndsTheNextFlight) {
    StandardPickUp& pickUp = Point(false, true);
    Engine::GameObject& first = Rock({2, 0, 0});
    pickUp.MoveObject(&first, glm::vec3(1));
    // Destroyed before the flight has had a frame. The single frame that follows is enough for the
    // point to accept the second rock.
    Engine::Destroy(first);
    Engine::PlayerLoop::RunFrames(1, STEP);
    Engine::GameObject& second = Rock({-2, 0, 0});
    pickUp.MoveObject(&second, glm::vec3(1));
    // These frames give anything left of the first flight a chance to run. If it cleared the
    // point's state, the target would no longer be the second rock.
    Engine::PlayerLoop::RunFrames(2, STEP);
    EXPECT_EQ(pickUp.Target(), &second) << "still flying the second";
    ASSERT_TRUE(Fly(1).has_value());
    EXPECT_EQ(landed, &second);
}

TEST_F(StandardPickUpTest, APointSwitchedOffMidFlightStillLandsItsObject) {
    // A flight cut off by the point's object going inactive would leave the point busy for good.
    StandardPickUp& pickUp = Point(false, true);
    Engine::GameObject& rock = Rock({2, 0, 0});
    pickUp.MoveObject(&rock, glm::vec3(1));
    Engine::PlayerLoop::RunFrames(3, STEP);
    // The flight must go on although the object that owns the component is inactive, so it cannot
    // depend on that object's own updates.
    pickUp.GetGameObject().SetActive(false);
    ASSERT_TRUE(Fly(1).has_value());
    EXPECT_FALSE(pickUp.IsBusy());
}

TEST_F(StandardPickUpTest, StopMovingLeavesTheObjectWhereItIsAndThePointBusy) {
    StandardPickUp& pickUp = Point(false, true);
    Engine::GameObject& rock = Rock({2, 0, 0});
    pickUp.MoveObject(&rock, glm::vec3(1));
    Engine::PlayerLoop::RunFrames(3, STEP);
    pickUp.StopMoving();
    glm::vec3 stopped = rock.GetTransform().GetPosition();
    // Sixty frames are a full second, twice the length of a timed flight, so a flight that had
    // merely paused would have moved or landed by now.
    Engine::PlayerLoop::RunFrames(60, STEP);
    EXPECT_EQ(rock.GetTransform().GetPosition(), stopped);
    EXPECT_EQ(landed, nullptr);
    // Stopping is neither a landing nor a release: no completion event comes, and the point keeps
    // its target slot taken.
    EXPECT_TRUE(pickUp.IsBusy());
}
}  // namespace
