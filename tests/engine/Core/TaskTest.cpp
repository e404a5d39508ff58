/*
 * Checks when coroutine tasks resume and what ends them. Tasks::Run ties a task to an owner
 * object, and each Frame of the manual clock gives waiting tasks a chance to go on. The tests
 * record frame numbers or count ticks, so a resume that comes early, late or twice shows up. Tasks
 * end by finishing, by an uncaught exception, with their owner, or when play stops.
 */
#include "engine/Core/Task.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "tests/engine/Core/CoreFixture.h"

namespace {
using namespace Engine;
using ::testing::ElementsAre;

class TaskTest : public EngineTest::CoreTest {
protected:
    std::vector<int64_t> frames;
    void Mark() { frames.push_back(Time::FrameCount()); }
};

TEST_F(TaskTest, DelayResumesInTheFirstFrameAfterItsRealTime) {
    GameObject& owner = GameObject::Create("owner");
    // A coroutine lambda reads its captures from the lambda object, not from a copy in the
    // coroutine. body must therefore stay in scope for as long as the task can run.
    auto body = [this]() -> Task {
        Mark();
        co_await Delay(100);
        Mark();
        co_await NextFrame();
        Mark();
    };
    // Runs the body up to its first co_await at once, which is why frame 0 is marked before any
    // Frame call.
    Tasks::Run(owner, body());
    for (int i = 0; i < 8; ++i) Frame(0.03);
    // Started at frame 0; 0.1 s have passed at frame 4 (4 x 0.03 s).
    EXPECT_THAT(frames, ElementsAre(0, 4, 5));
    EXPECT_EQ(Tasks::RunningCount(), 0);
}

TEST_F(TaskTest, WaitForSecondsFollowsScaledTime) {
    GameObject& owner = GameObject::Create("owner");
    Time::SetTimeScale(0.5f);
    auto body = [this]() -> Task {
        co_await WaitForSeconds(0.1f);
        Mark();
    };
    Tasks::Run(owner, body());
    for (int i = 0; i < 5; ++i) Frame(0.06);
    // At half speed a frame of 0.06 s counts as 0.03 s. Three frames give 0.09, still short of
    // 0.1, and the fourth gives 0.12.
    EXPECT_THAT(frames, ElementsAre(4));
}

TEST_F(TaskTest, TaskEndsWithItsOwnerAndNeverResumesAfter) {
    GameObject& owner = GameObject::Create("owner");
    int ticks = 0;
    auto body = [&ticks]() -> Task {
        while (true) {
            co_await NextFrame();
            ++ticks;
        }
    };
    Tasks::Run(owner, body());
    Frame();
    Destroy(owner);
    Frame();
    Frame();
    // One tick for the first frame, one for the frame that completes the destruction, and none for
    // the third.
    EXPECT_EQ(ticks, 2);  // the destroying frame still ran its task pass
    EXPECT_EQ(Tasks::RunningCount(), 0);
}

TEST_F(TaskTest, DelaysAreFrozenWhilePaused) {
    GameObject& owner = GameObject::Create("owner");
    auto body = [this]() -> Task {
        co_await Delay(100);
        Mark();
    };
    Tasks::Run(owner, body());
    Frame(0.05);
    PlayerLoop::SetApplicationPaused(true);
    Frame(10);
    PlayerLoop::SetApplicationPaused(false);
    Frame(0.03);
    // Only 0.05 + 0.03 = 0.08 s count so far; the 10 s spent paused do not. The next frame brings
    // it to 0.11 and past the delay.
    EXPECT_TRUE(frames.empty());
    Frame(0.03);
    EXPECT_EQ(frames.size(), 1u);
}

struct Looper : Component {
    // Belongs to the test, and must outlive the component.
    int* ticks;
    explicit Looper(int* t) : ticks(t) {}
    Task Loop() {
        while (true) {
            co_await NextFrame();
            ++*ticks;
        }
    }
    // Starts a new loop on every enable. This relies on deactivation ending the old one, or loops
    // would pile up.
    void OnEnable() override { StartCoroutine(Loop()); }
};

TEST_F(TaskTest, ComponentCoroutineStopsWhenItsObjectIsDeactivated) {
    int ticks = 0;
    GameObject& go = GameObject::Create("looper");
    go.AddComponent<Looper>(&ticks);
    Frame();
    go.SetActive(false);
    Frame();
    EXPECT_EQ(ticks, 1);
    go.SetActive(true);
    Frame();
    // One tick from the new loop. A total of 3 would mean that the old loop had come back
    // alongside it.
    EXPECT_EQ(ticks, 2);
}

TEST_F(TaskTest, AwaitedTaskRunsToItsEndAndItsExceptionReachesTheCaller) {
    GameObject& owner = GameObject::Create("owner");
    std::vector<std::string> steps;
    auto child = [&steps]() -> Task {
        steps.push_back("child");
        co_await NextFrame();
        throw std::runtime_error("child failed");
    };
    auto parent = [&]() -> Task {
        try {
            co_await child();
        } catch (const std::exception& e) {
            steps.push_back(e.what());
        }
        steps.push_back("parent done");
    };
    Tasks::Run(owner, parent());
    Frame();
    // The child starts as soon as it is awaited and throws one frame later. The parent catches
    // that and finishes within the same frame.
    EXPECT_THAT(steps, ElementsAre("child", "child failed", "parent done"));
}

TEST_F(TaskTest, UncaughtExceptionIsLoggedAndEndsTheTask) {
    GameObject& owner = GameObject::Create("owner");
    LogCapture log;
    auto body = []() -> Task {
        // Puts the throw in a later frame, so it happens while the loop resumes the task and not
        // inside Run.
        co_await NextFrame();
        throw std::runtime_error("task failed");
    };
    Tasks::Run(owner, body());
    Frame();
    EXPECT_TRUE(log.Contains("task failed"));
    EXPECT_EQ(Tasks::RunningCount(), 0);
}

TEST_F(TaskTest, PlayStoppingEndsEveryTask) {
    GameObject& owner = GameObject::Create("owner");
    auto body = []() -> Task {
        while (true) co_await Delay(10);
    };
    Tasks::Run(owner, body());
    EXPECT_EQ(Tasks::RunningCount(), 1);
    PlayerLoop::Quit();
    // Quit ends the endless task directly; no further frame is run.
    EXPECT_EQ(Tasks::RunningCount(), 0);
}
}  // namespace
