/*
 * Feeds queued mouse, touch and scripted events into the static Input state and checks what a
 * frame makes of them. Events wait in the queue until Frame runs; after that the pointer, the
 * touch list and the action callbacks reflect them. Tests therefore queue first, step a frame,
 * then read, and the flags for a press or release hold for that one frame. The script tests put a
 * player on top of the same path and compare the order and times of what it caused.
 */
#include <gmock/gmock.h>

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Input/Input.h"
#include "engine/Input/InputAction.h"
#include "engine/Input/InputScript.h"
#include "tests/engine/Core/CoreFixture.h"

namespace {
using namespace Engine;
using ::testing::ElementsAre;

class InputTest : public EngineTest::CoreTest {
protected:
    // Input is static, so leftovers of an earlier test are cleared before it is installed. The
    // base set-up runs first.
    void SetUp() override {
        CoreTest::SetUp();
        Input::Reset();
        Input::Install();
    }
    void TearDown() override {
        CoreTest::TearDown();
        Input::Reset();
    }
};

TEST_F(InputTest, PressAndReleaseQueuedTogetherLandInSeparateFrames) {
    Input::QueueMouseButton(0, true, {10, 20});
    Input::QueueMouseButton(0, false, {10, 20});
    // The first frame takes the press and leaves the release queued. Were both applied at once,
    // code that polls once per frame would never see the button held.
    Frame();
    EXPECT_TRUE(Input::Pointer().pressedThisFrame);
    EXPECT_FALSE(Input::Pointer().releasedThisFrame);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Frame();
    EXPECT_TRUE(Input::Pointer().releasedThisFrame);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::Pointer().pressed);
    // With nothing queued the release flag must clear by itself.
    Frame();
    EXPECT_FALSE(Input::Pointer().releasedThisFrame);
}

TEST_F(InputTest, ButtonActionStartsAtThePressAndCancelsAtTheRelease) {
    InputAction click("Click", InputActionType::Button, "<Pointer>/press");
    // Neither position nor delta is enabled; both are just read, from the callbacks and the test
    // body. Only click has to be enabled to raise its events.
    InputAction position("Position", InputActionType::Value, "<Pointer>/position");
    InputAction delta("Delta", InputActionType::Value, "<Pointer>/delta");
    click.Enable();
    std::vector<std::string> calls;
    auto started = click.Started().Add([&](const InputActionContext&) {
        glm::vec2 p = position.ReadVector2();
        calls.push_back("started " + std::to_string(int(p.x)));
    });
    auto performed = click.Performed().Add([&](const InputActionContext&) { calls.push_back("performed"); });
    auto canceled = click.Canceled().Add([&](const InputActionContext&) {
        calls.push_back("canceled " + std::to_string(int(position.ReadVector2().x)));
    });
    // All three events fall into one frame. The started callback must see the pointer where the
    // press happened, x = 40, and not at the frame's last position, x = 70.
    Input::QueueMouseMove({5, 5});
    Input::QueueMouseButton(0, true, {40, 5});
    Input::QueueMouseMove({70, 5});
    Frame();
    // Delta spans the whole frame, from the initial (0, 0) to the last move at (70, 5).
    EXPECT_EQ(delta.ReadVector2(), glm::vec2(70, 5));
    Input::QueueMouseButton(0, false, {90, 5});
    Frame();
    EXPECT_THAT(calls, ElementsAre("started 40", "performed", "canceled 90"));
    click.Disable();
    // A press after Disable raises no callback, so the count stays at the three calls made before.
    Input::QueueMouseButton(0, true, {1, 1});
    Frame();
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(InputTest, TouchesAreCountedAndTheFirstFingerDrivesThePointer) {
    Input::QueueTouch(0, TouchPhase::Began, {100, 100});
    Input::QueueTouch(1, TouchPhase::Began, {300, 100});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).position, glm::vec2(300, 100));
    EXPECT_TRUE(Input::Pointer().pressed);
    EXPECT_TRUE(Input::Pointer().isTouch);
    // Finger 1 is queued ahead of finger 0, yet the pointer goes to 110: it follows the finger
    // that touched first, not the latest event. Finger 1 still gets its own delta, 320 - 300 = 20.
    Input::QueueTouch(1, TouchPhase::Moved, {320, 100});
    Input::QueueTouch(0, TouchPhase::Moved, {110, 100});
    Frame();
    EXPECT_EQ(Input::Pointer().position, glm::vec2(110, 100));
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, glm::vec2(20, 0));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    Input::QueueTouch(0, TouchPhase::Ended, {110, 100});
    Frame();
    // An ended touch is still listed in its last frame.
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_TRUE(Input::Pointer().releasedThisFrame);
    // Finger 0 leaves the list one frame after it ended, and finger 1 stays although nothing new
    // was queued for it.
    Frame();
    EXPECT_EQ(Input::TouchCount(), 1);
}

TEST_F(InputTest, ScriptPlaysTapsAndDragsAtTheirTimes) {
    auto script = InputScript::Parse(R"({"events": [
        {"time": 0.1, "type": "tap", "position": [50, 60]},
        {"time": 0.3, "type": "screenshot", "file": "shots/a.png"},
        {"time": 0.5, "type": "drag", "from": [0, 0], "to": [100, 0], "duration": 0.2, "finger": 0}]})",
                                     "test");
    ASSERT_TRUE(script.has_value());
    InputScriptPlayer player(*script);
    std::vector<std::string> seen;
    // Takes the place of a real capture: it notes the path and the time in hundredths of a second,
    // rounded so that float error in the summed steps can't change the text.
    player.SetScreenshotTaker([&](const std::filesystem::path& file) {
        seen.push_back("shot " + file.string() + " at " +
                       std::to_string(std::lround(Time::UnscaledTime() * 100)));
    });
    // Nothing plays before the first Frame below, so the action can still be hooked up after
    // Start.
    player.Start();
    InputAction press("Press", InputActionType::Button, "<Pointer>/press");
    press.Enable();
    auto started = press.Started().Add([&](const InputActionContext&) {
        seen.push_back("down " + std::to_string(int(Input::Pointer().position.x)) + " at " +
                       std::to_string(int(std::lround(Time::UnscaledTime() * 100))));
    });
    auto canceled = press.Canceled().Add([&](const InputActionContext&) {
        seen.push_back("up " + std::to_string(int(Input::Pointer().position.x)));
    });
    std::vector<float> dragPositions;
    // The cap of 60 frames, 3 s at 0.05 s each, ends the test if the player never finishes.
    for (int frame = 0; frame < 60 && !player.Finished(); ++frame) {
        Frame(0.05);
        // Keeps touch positions only. A sample of 50 from the tap ahead of the drag's 0 would
        // break the sorted check at the end.
        if (Input::Pointer().isTouch && Input::Pointer().pressed)
            dragPositions.push_back(Input::Pointer().position.x);
    }
    // Playback starts with the first frame (at 0.05 s): the tap is due at 0.15 s, the drag at 0.55 s.
    EXPECT_THAT(seen,
                ElementsAre("down 50 at 15", "up 50", "shot shots/a.png at 35", "down 0 at 55", "up 100"));
    // The drag lasts 0.2 s, four steps of 0.05 s, so it must pass through positions in between and
    // not jump from 0 to 100.
    EXPECT_GE(dragPositions.size(), 3u);
    EXPECT_TRUE(std::is_sorted(dragPositions.begin(), dragPositions.end()));
}

TEST_F(InputTest, MalformedScriptNamesTheEventAndTheField) {
    // Parse reports failure by an empty result and puts the reason in the log. One capture serves
    // all four scripts, which is why each has its own file name.
    LogCapture log;
    EXPECT_FALSE(InputScript::Parse(R"({"events": [{"time": 1, "type": "tap", "position": [1, 2]},
                                                   {"time": 2, "type": "drag", "from": [1, 2]}]})",
                                    "e2e/level.json"));
    EXPECT_TRUE(log.Contains("e2e/level.json: events[1].to: expected [x, y]"));
    EXPECT_FALSE(InputScript::Parse(R"({"events": [{"type": "hop", "time": 0}]})", "x.json"));
    EXPECT_TRUE(log.Contains("events[0].type"));
    EXPECT_FALSE(InputScript::Parse("not json", "y.json"));
    EXPECT_TRUE(log.Contains("y.json"));
    EXPECT_FALSE(
        InputScript::Parse(R"({"events": [{"time": 1, "type": "screenshot", "file": ""}]})", "z.json"));
    EXPECT_TRUE(log.Contains("z.json: events[0].file: expected a file name"));
}
}  // namespace
