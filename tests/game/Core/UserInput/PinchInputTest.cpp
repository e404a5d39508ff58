/*
 * Puts two simulated fingers through a PinchInput, one touch event per frame, and checks that its
 * updates add up to the change in the distance between them.
 */
#include "game/Core/UserInput/PinchInput.h"

#include "tests/game/Core/UserInput/UserInputFixture.h"

using Engine::TouchPhase;

namespace {
class PinchInputTest : public UserInputTest::UserInputFixture {};
}  // namespace

TEST_F(PinchInputTest, ChangesSumToTheSpreadAndLiftingAFingerCancelsOnce) {
    auto& pinch = Engine::GameObject::Create("Pinch").AddComponent<Core::UserInput::PinchInput>();
    std::vector<float> changes;
    int started = 0, canceled = 0;
    auto a = pinch.Started().AddListener([&] { ++started; });
    auto b = pinch.Updated().AddListener([&](float d) { changes.push_back(d); });
    auto c = pinch.Canceled().AddListener([&] { ++canceled; });
    Touch(0, TouchPhase::Began, {100, 500});
    Touch(1, TouchPhase::Began, {300, 500});
    Touch(1, TouchPhase::Moved, {330, 500});
    Touch(0, TouchPhase::Moved, {70, 500});
    Touch(0, TouchPhase::Ended, {70, 500});
    Frame();
    // A second idle frame gives a repeated cancel the chance to show up in the count.
    Frame();
    ASSERT_EQ(changes.size(), 4u);  // the frame the finger lifts still has two touches
    EXPECT_FLOAT_EQ(changes[0], 0);
    // The fingers start 200 apart (300 - 100) and finish 260 apart (330 - 70), so the changes sum
    // to 60.
    EXPECT_FLOAT_EQ(changes[0] + changes[1] + changes[2] + changes[3], 60);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(canceled, 1);
}
