/*
 * Drives the two timer components through whole player loop frames and checks when they end, reset
 * and destroy their object. A component is usually added to an inactive object, given its fields,
 * and only then activated, because the countdown takes its duration at creation. Counter listens
 * to an editor event while RunFrames advances the time in steps of 0.125 s. A countdown is over
 * once it drops below 0, so a duration of n steps needs n + 1 frames to end.
 */
#include <gmock/gmock.h>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Data/SceneFile.h"
#include "game/Core/RegisterTypes.h"
#include "game/Core/TimeComponents/ContiniousTimer.h"
#include "game/Core/TimeComponents/SingleUseTimer.h"
#include "tests/libs/QuovarExtentions/SceneSupport.h"

namespace {
using Core::TimeComponents::ContiniousTimer;
using Core::TimeComponents::SingleUseTimer;
using QuovarTest::SetEditorFields;

// Frames of 1/8 s, exact in binary, so a countdown lands on 0 exactly.
constexpr double STEP = 0.125;

class TimerComponentsTest : public QuovarTest::SceneTest {
protected:
    void SetUp() override {
        // The base fixture sets up first; the game types are registered on top of it so that the
        // scene test can name them as strings.
        SceneTest::SetUp();
        Core::RegisterTypes();
    }
};

// Counts the raises of an editor event.
struct Counter {
    int count = 0;
    Engine::Connection connection;
    // The listener captures this, so a Counter has to stay at its address for as long as it is
    // connected.
    explicit Counter(Engine::EditorEvent<>& event) { connection = event.AddListener([this] { ++count; }); }
};

ContiniousTimer& MakeContinious(const Engine::Json& fields) {
    auto& object = Engine::GameObject::CreateInactive("timer");
    // The object is still inactive here, so the fields are in place before the timer starts with
    // them.
    auto& timer = object.AddComponent<ContiniousTimer>();
    SetEditorFields(timer, fields);
    object.SetActive(true);
    return timer;
}

TEST_F(TimerComponentsTest, ContiniousTimerEndsOnceAndWaitsForReset) {
    auto& timer = MakeContinious({{"time", 0.5}});
    Counter ended(timer.TimerEnded()), reset(timer.TimerReset());
    // Four steps of 0.125 take 0.5 to exactly 0, which does not count as ended yet; the next frame
    // goes below 0.
    Engine::PlayerLoop::RunFrames(4, STEP);
    EXPECT_EQ(ended.count, 0);
    Engine::PlayerLoop::RunFrames(10, STEP);
    EXPECT_EQ(ended.count, 1) << "it stays ended";

    timer.Reset();
    EXPECT_EQ(reset.count, 1);
    EXPECT_EQ(timer.GetTimer()->TimeLeft(), 0.5f);
    // Four frames reach 0 again and the fifth passes it, which gives the second end.
    Engine::PlayerLoop::RunFrames(5, STEP);
    EXPECT_EQ(ended.count, 2);
}

TEST_F(TimerComponentsTest, ContiniousTimerEnableAndDisable) {
    struct Case {
        bool resetOnEnable;
        int resets;
        float timeLeftAfterReenable;
    };
    // Two frames take the time from 1 to 0.75. With the flag set, the first activation and the
    // later re-enabling each raise a reset, hence 2 resets and a full 1.0 afterwards; without it
    // the countdown goes on from 0.75.
    for (Case c : {Case{false, 0, 0.75f}, Case{true, 2, 1.0f}}) {
        auto& object = Engine::GameObject::CreateInactive("timer");
        auto& timer = object.AddComponent<ContiniousTimer>();
        SetEditorFields(timer, {{"time", 1}, {"_resetOnEnable", c.resetOnEnable}});
        Counter reset(timer.TimerReset()), disabled(timer.TimerDisabled());
        object.SetActive(true);
        Engine::PlayerLoop::RunFrames(2, STEP);
        timer.SetEnabled(false);
        EXPECT_EQ(disabled.count, 1);
        EXPECT_EQ(timer.GetTimer()->TimeLeft(), 0.75f) << "disabling does not reset";
        timer.SetEnabled(true);
        EXPECT_EQ(reset.count, c.resets) << c.resetOnEnable;
        EXPECT_EQ(timer.GetTimer()->TimeLeft(), c.timeLeftAfterReenable) << c.resetOnEnable;
        Engine::Destroy(object);
        // Destruction takes effect within a frame, so this one removes the timer before the next
        // case creates its own.
        Engine::PlayerLoop::RunFrames(1, STEP);
    }
}

// The components of game/Core as a scene file names them; the first timer's end resets the second one
// through the method registered for the editor.
TEST_F(TimerComponentsTest, ScenesWireContiniousTimerReset) {
    const Engine::Json scene = Engine::Json::parse(R"({"objects": [
        {"name": "First", "components": [{"type": "ContiniousTimer", "time": 0.25,
            "timerEnded": [{"target": {"ref": "Second"}, "method": "Reset"}]}]},
        {"name": "Second", "components": [{"type": "ContiniousTimer", "time": 10}]},
        {"name": "Others", "components": [{"type": "SingleUseTimer", "_time": 30},
            {"type": "RandomTimer", "_time": {"Min": 1, "Max": 2}}, {"type": "HideAfterLoad"}]}]})");
    auto staged = Engine::SceneFile::StageJson(scene, "test.json");
    ASSERT_TRUE(staged->Ok()) << ::testing::PrintToString(staged->Errors());
    staged->Commit(Engine::World::ActiveScene());
    auto* second = Engine::World::Find("Second")->GetComponent<ContiniousTimer>();
    Counter secondReset(second->TimerReset());
    // The first timer goes 0.25, 0.125, 0 and ends in the third frame. Its reset wipes out the two
    // steps the second timer had already counted, so just one step is missing from 10 afterwards,
    // which leaves 9.875.
    Engine::PlayerLoop::RunFrames(3, STEP);
    EXPECT_EQ(secondReset.count, 1);
    // Reset in the third frame, then advanced by its own update later in that frame.
    EXPECT_EQ(second->GetTimer()->TimeLeft(), 10 - STEP);
}

TEST_F(TimerComponentsTest, SingleUseTimerRaisesOnceThenDestroysItsObject) {
    auto& object = Engine::GameObject::Create("effect");
    auto& timer = object.AddComponent<SingleUseTimer>();
    Engine::Ref<Engine::GameObject> alive(object);
    int ended = 0;
    Engine::Connection connection = timer.TimerEnded.Add([&] { ++ended; });
    EXPECT_EQ(timer.TimeLeft(), 1) << "default duration";
    // Eight steps use up the default second exactly; at 0 the object must still be there.
    Engine::PlayerLoop::RunFrames(8, STEP);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(alive);
    Engine::PlayerLoop::RunFrames(1, STEP);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(alive) << "gone at the end of the frame it ended in";
}

TEST_F(TimerComponentsTest, SingleUseTimerInitCountsOnlyBeforeCreation) {
    // Init comes before activation here, so the countdown is created with 0.25 instead of the
    // default 1.
    auto& early = Engine::GameObject::CreateInactive("early").AddComponent<SingleUseTimer>();
    early.Init(0.25f);
    early.GetGameObject().SetActive(true);
    auto& late = Engine::GameObject::Create("late").AddComponent<SingleUseTimer>();
    // This object was active when the component was added, so its countdown already exists and
    // Init comes too late to change it.
    late.Init(0.25f);
    Engine::Ref<SingleUseTimer> earlyRef(early), lateRef(late);

    Engine::PlayerLoop::RunFrames(1, STEP);
    EXPECT_EQ(early.TimeLeft(), 0.125f);
    EXPECT_EQ(late.TimeLeft(), 0.875f) << "the timer was built with the old duration";
    // After three frames in all, the early timer stands at -0.125 and has taken its object with
    // it, while the late one still has 0.625 left.
    Engine::PlayerLoop::RunFrames(2, STEP);
    EXPECT_FALSE(earlyRef);
    EXPECT_TRUE(lateRef);
}
}  // namespace
