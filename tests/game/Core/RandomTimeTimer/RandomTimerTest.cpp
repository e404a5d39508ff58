/*
 * Runs the timer component on a simulated clock and checks when its event is raised: once within
 * the default range, on time while disabled, and not at all once its object is destroyed. Run
 * attaches a listener, advances the frames and returns the clock readings.
 */
#include <gmock/gmock.h>

#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Random.h"
#include "game/Core/RandomTimeTimer/RandomTimer.h"
#include "tests/libs/QuovarExtentions/SceneSupport.h"

namespace {
using Core::RandomTimeTimer::RandomTimer;

constexpr double STEP = 0.25;

class RandomTimerTest : public QuovarTest::SceneTest {
protected:
    // Seconds since the start at each raise of the timer's event.
    std::vector<double> Run(RandomTimer& timer, double seconds) {
        std::vector<double> raised;
        Engine::Connection connection =
            timer.Ended().AddListener([&] { raised.push_back(Engine::PlayerLoop::RealtimeSinceStartup()); });
        // The cast drops a part frame, so lengths should be multiples of STEP: 40 s runs 160
        // frames and 5 s runs 20.
        Engine::PlayerLoop::RunFrames(static_cast<int>(seconds / STEP), STEP);
        return raised;
    }
};

TEST_F(RandomTimerTest, DefaultRangeRaisesOnceBetweenFiveAndThirtyFiveSeconds) {
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        Engine::PlayerLoop::Reset();
        Engine::PlayerLoop::UseManualClock();
        Engine::Random::InitState(seed);
        auto& timer = Engine::GameObject::Create("timer").AddComponent<RandomTimer>();
        std::vector<double> raised = Run(timer, 40);
        ASSERT_EQ(raised.size(), 1u) << seed;
        EXPECT_GE(raised[0], 5);
        // The end of the wait is noticed only when a frame runs, so the raise may come up to one
        // STEP late.
        EXPECT_LE(raised[0], 35 + STEP);
    }
}

TEST_F(RandomTimerTest, WaitGoesOnWhileDisabled) {
    // Inactive until the range is written, so the timer wakes with the 2 s wait and not the
    // default.
    auto& object = Engine::GameObject::CreateInactive("timer");
    auto& timer = object.AddComponent<RandomTimer>();
    QuovarTest::SetEditorFields(timer, {{"_time", {{"Min", 2}, {"Max", 2}}}});
    object.SetActive(true);
    timer.SetEnabled(false);
    std::vector<double> raised = Run(timer, 5);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0], 2);
}

// Fault guarded: the wait outlived its component and raised into listeners that went with the scene.
TEST_F(RandomTimerTest, OwnerGoneFaultDestroyedTimerNeverRaises) {
    auto& timer = Engine::GameObject::Create("timer").AddComponent<RandomTimer>();
    int raised = 0;
    Engine::Connection connection = timer.Ended().AddListener([&] { ++raised; });
    // Four frames are 1 s, less than the shortest default wait of 5 s, so the timer is still
    // waiting when destroyed; the 200 frames after that are 50 s, past the longest.
    Engine::PlayerLoop::RunFrames(4, STEP);
    Engine::Destroy(timer.GetGameObject());
    Engine::PlayerLoop::RunFrames(200, STEP);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(Engine::Tasks::RunningCount(), 0);
}
}  // namespace
