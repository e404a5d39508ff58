/*
 * Plays finger strokes through the engine's input queue and checks what two gesture components
 * report. The first turns a finished stroke into one of four directions if it was long and quick
 * enough. The second reports a movement delta while a single finger is down, framed by a start and
 * an end event.
 */
#include "game/Core/MobileInput/SwipeInput.h"

#include "game/Core/MobileInput/SwipingInput.h"
#include "tests/game/Core/UserInput/UserInputFixture.h"

using namespace Korvath::MobileInput;
using Engine::TouchPhase;

namespace {
class GestureTest : public UserInputTest::UserInputFixture {
protected:
    // One finger from `from` to `to` over three frames of `step` seconds, then a frame with no finger.
    void Stroke(glm::vec2 from, glm::vec2 to, double step) {
        // Each phase is queued before the frame that reads it, so the step sets how long the
        // stroke lasts: 0.05 s at 1/60 and 0.3 s at 0.1.
        Engine::Input::QueueTouch(0, TouchPhase::Began, from);
        Engine::PlayerLoop::RunFrames(1, step);
        Engine::Input::QueueTouch(0, TouchPhase::Moved, to);
        Engine::PlayerLoop::RunFrames(1, step);
        Engine::Input::QueueTouch(0, TouchPhase::Ended, to);
        Engine::PlayerLoop::RunFrames(2, step);
    }
};
}  // namespace

TEST_F(GestureTest, SwipeNeedsDistanceAndSpeedAndReportsEndToStart) {
    auto& swipe = Engine::GameObject::Create("Swipe").AddComponent<SwipeInput>();
    std::vector<SwipeInput::Direction> swipes;
    auto c = swipe.Swiped().AddListener([&](SwipeInput::Direction d) { swipes.push_back(d); });
    struct Case {
        const char* name;
        glm::vec2 to;
        double step;
        std::vector<SwipeInput::Direction> expected;
    };
    using D = SwipeInput::Direction;
    // The direction points from the end back to the start, so a stroke to the right reads Left. In
    // the tie the difference is (-50, 50), and the vertical axis wins, giving Up.
    const Case cases[] = {
        {"9 px", {109, 100}, 1.0 / 60, {}},
        {"10 px quick", {110, 100}, 1.0 / 60, {D::Left}},
        {"10 px over 0.3 s", {110, 100}, 0.1, {}},
        {"to the right", {300, 100}, 1.0 / 60, {D::Left}},
        {"to the left", {-100, 100}, 1.0 / 60, {D::Right}},
        {"up", {100, 200}, 1.0 / 60, {D::Down}},
        {"diagonal tie", {150, 50}, 1.0 / 60, {D::Up}},
    };
    for (const Case& c : cases) {
        swipes.clear();
        Stroke({100, 100}, c.to, c.step);
        EXPECT_EQ(swipes, c.expected) << c.name;
    }
}

TEST_F(GestureTest, SwipingReportsDeltasForOneFingerAndEndsWhenAllAreUp) {
    auto& swiping = Engine::GameObject::Create("Swiping").AddComponent<SwipingInput>();
    std::vector<std::string> log;
    auto a = swiping.Started().AddListener([&] { log.push_back("Started"); });
    auto b = swiping.Swiping().AddListener([&](glm::vec2 d) { log.push_back(fmt::format("Swiping {},{}", d.x, d.y)); });
    auto e = swiping.Ended().AddListener([&] { log.push_back("Ended"); });
    Touch(0, TouchPhase::Began, {10, 10});
    Touch(0, TouchPhase::Moved, {15, 10});
    Touch(1, TouchPhase::Began, {100, 100});
    Touch(1, TouchPhase::Moved, {120, 100});
    Touch(0, TouchPhase::Ended, {15, 10});
    Frame();
    Touch(1, TouchPhase::Ended, {120, 100});
    Frame();
    // Nothing is reported while two fingers are down. When finger 0 lifts, finger 1 at (120, 100)
    // is measured from the last reported place (15, 10), which gives the jump of 105,90. Lifting
    // one of two fingers does not end the gesture.
    EXPECT_EQ(log, (std::vector<std::string>{"Started", "Swiping 0,0", "Swiping 5,0", "Swiping 105,90", "Swiping 0,0", "Ended"}));
}
