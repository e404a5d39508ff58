/*
 * Feeds mouse and touch input to a MouseHandler and compares the events it raises with a journal.
 * Each entry holds the event, the position and the value of IsMoving while the event was raised,
 * so the tests also fix whether the flag changes before or after it. A press becomes a drag once
 * the pointer has moved by the threshold; without that, only the release is reported. A second
 * finger during a drag causes interrupts, and the drag then lasts until the last finger lifts.
 */
#include "game/Core/UserInput/MouseHandler.h"

#include "tests/game/Core/UserInput/UserInputFixture.h"

using Engine::TouchPhase;
using Korvath::UserInput::MouseHandler;
using Strings = std::vector<std::string>;

namespace {
class MouseHandlerTest : public UserInputTest::UserInputFixture {};
}  // namespace

TEST_F(MouseHandlerTest, PressReleasedWithoutMovingIsOnlyARelease) {
    MouseHandler& handler = Handler();
    Press({100, 100});
    // A move of 0.3 stays below the default threshold of 0.5, so no drag begins.
    Move({100.3f, 100});
    EXPECT_FALSE(handler.IsMoving());
    Release({100.3f, 100});
    EXPECT_EQ(journal, (Strings{"Up 100.3,100 moving=0"}));
}

TEST_F(MouseHandlerTest, DragStartsAtTheThresholdAndNeverBecomesATap) {
    struct Case {
        const char* name;
        float move;
        bool drags;
    };
    for (const Case& c : {Case{"under", 0.49f, false}, Case{"exactly", 0.5f, true}, Case{"far", 40, true}}) {
        // Each case starts with fresh input and an empty journal, since a handler or entry left
        // from the case before would add events to this one.
        Engine::PlayerLoop::Reset();
        Engine::Input::Reset();
        Engine::Input::Install();
        journal.clear();
        MouseHandler& handler = Handler();
        Press({100, 100});
        Move({100 + c.move, 100});
        EXPECT_EQ(handler.IsMoving(), c.drags) << c.name;
        Move({100 + c.move, 100});  // a drag start comes once per press
        Release({100 + c.move, 100});
        Strings expected;
        // The start is raised before the handler counts as moving, and the release after it has
        // stopped, so both entries read moving=0.
        if (c.drags) expected.push_back(fmt::format("Down {},100 moving=0", 100 + c.move));
        expected.push_back(fmt::format("Up {},100 moving=0", 100 + c.move));
        EXPECT_EQ(journal, expected) << c.name;
        EXPECT_FALSE(handler.IsMoving()) << c.name;
    }
}

TEST_F(MouseHandlerTest, SecondFingerDuringADragInterruptsEachFrameAndItsReleaseIsIgnored) {
    MouseHandler& handler = Handler();
    Touch(0, TouchPhase::Began, {10, 10});
    Touch(0, TouchPhase::Moved, {30, 10});
    Touch(1, TouchPhase::Began, {200, 200});
    Frame();
    // One interrupt comes in the frame the second finger lands and one in the frame after it. Both
    // carry the first finger's position, not the 200,200 of the second.
    EXPECT_EQ(journal, (Strings{"Down 30,10 moving=0", "Interapt 30,10 moving=1", "Interapt 30,10 moving=1"}));
    journal.clear();
    // The first finger lifts while the second stays: no release, the drag goes on.
    Touch(0, TouchPhase::Ended, {30, 10});
    EXPECT_TRUE(handler.IsMoving());
    EXPECT_EQ(journal, (Strings{"Interapt 30,10 moving=1"}));
}

TEST_F(MouseHandlerTest, DragLeftOpenByAPinchEndsWhenTheLastFingerLifts) {
    MouseHandler& handler = Handler();
    Touch(0, TouchPhase::Began, {10, 10});
    Touch(0, TouchPhase::Moved, {30, 10});
    Touch(1, TouchPhase::Began, {200, 200});
    Touch(0, TouchPhase::Ended, {30, 10});
    Touch(1, TouchPhase::Moved, {210, 200});
    EXPECT_TRUE(handler.IsMoving());
    journal.clear();
    Touch(1, TouchPhase::Ended, {210, 200});
    Frame();
    EXPECT_FALSE(handler.IsMoving());
    // The lift and the idle frame after it yield one entry together: the open drag is closed by a
    // single interrupt, with no Up and no repeats.
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].rfind("Interapt", 0), 0u);
    // The next tap is a plain tap again.
    journal.clear();
    Touch(2, TouchPhase::Began, {50, 50});
    Touch(2, TouchPhase::Ended, {50, 50});
    EXPECT_EQ(journal, (Strings{"Up 50,50 moving=0"}));
}

TEST_F(MouseHandlerTest, SecondFingerBeforeTheDragRaisesNoInterruptAndPressesWithTwoTouchesAreIgnored) {
    MouseHandler& handler = Handler();
    Touch(0, TouchPhase::Began, {10, 10});
    Touch(1, TouchPhase::Began, {200, 200});
    Frame();
    EXPECT_TRUE(journal.empty());
    // The first finger still starts a drag with the second one resting on the screen, and the
    // frame of the start raises no interrupt.
    Touch(0, TouchPhase::Moved, {20, 10});
    EXPECT_EQ(journal, (Strings{"Down 20,10 moving=0"}));
    EXPECT_TRUE(handler.IsMoving());
}

TEST_F(MouseHandlerTest, SettersFloorSensitivityAndThreshold) {
    MouseHandler& handler = Handler();
    EXPECT_FLOAT_EQ(handler.Sensitivity(), 300);
    EXPECT_FLOAT_EQ(handler.Threshold(), 0.5f);
    handler.SetThreshold(0.05f);
    // Values below the floor are raised to it, 0.1 for the threshold and 0.001 for the
    // sensitivity, so neither can become zero through its setter.
    EXPECT_FLOAT_EQ(handler.Threshold(), 0.1f);
    handler.SetThreshold(2);
    EXPECT_FLOAT_EQ(handler.Threshold(), 2);
    handler.SetSensitivity(0);
    EXPECT_FLOAT_EQ(handler.Sensitivity(), 0.001f);
    handler.SetSensitivity(5);
    EXPECT_FLOAT_EQ(handler.Sensitivity(), 5);
}

TEST_F(MouseHandlerTest, OverUIIsRefreshedEachFrameFromTheEventSystem) {
    MouseHandler& handler = Handler();
    bool over = true;
    MouseHandler::SetOverUITest([&over] { return over; });
    Frame();
    EXPECT_TRUE(handler.IsOverUI());
    over = false;
    Frame();
    EXPECT_FALSE(handler.IsOverUI());
    // The test function is static and holds a reference to the local variable over, so it has to
    // be removed before this scope ends.
    MouseHandler::SetOverUITest({});
}
