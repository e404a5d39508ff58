/*
 * Checks the plain countdown without any scene or player loop, by calling UpdateTime by hand. The
 * timer raises OnComplete once when the time drops below 0, then ignores updates until Reset. The
 * later tests cover listeners that touch the timer while it is still raising the event: one resets
 * it, the other replaces it.
 */
#include <gmock/gmock.h>

#include <memory>

#include "game/Core/TimeComponents/Timer.h"

namespace {
using Core::TimeComponents::Timer;

struct CountedTimer {
    Timer timer;
    int completions = 0;
    Engine::Connection connection;
    explicit CountedTimer(float duration) : timer(duration) {
        connection = timer.OnComplete().Add([this] { ++completions; });
    }
};

TEST(TimerTest, CompletesOnceWhenTheTimeDropsBelowZero) {
    CountedTimer t(1);
    t.timer.UpdateTime(0.5f);
    t.timer.UpdateTime(0.5f);
    EXPECT_EQ(t.timer.TimeLeft(), 0);
    EXPECT_EQ(t.completions, 0) << "exactly 0 is not over";

    t.timer.UpdateTime(0.001f);
    EXPECT_EQ(t.completions, 1);
    // The remainder is slightly negative here; it is kept to show that later updates do not move
    // it.
    const float left = t.timer.TimeLeft();
    t.timer.UpdateTime(5);
    t.timer.UpdateTime(5);
    EXPECT_EQ(t.completions, 1) << "an ended timer ignores updates";
    EXPECT_EQ(t.timer.TimeLeft(), left);
}

TEST(TimerTest, ResetInsideAListenerKeepsItEndedResetAfterwardsRestartsIt) {
    CountedTimer t(1);
    Engine::Connection resetter = t.timer.OnComplete().Add([&] { t.timer.Reset(); });
    t.timer.UpdateTime(2);
    EXPECT_EQ(t.completions, 1);
    EXPECT_EQ(t.timer.TimeLeft(), t.timer.Duration()) << "the listener's reset gave the full time back";
    t.timer.UpdateTime(2);
    EXPECT_EQ(t.completions, 1) << "but the timer marked itself ended after its listeners";
    EXPECT_EQ(t.timer.TimeLeft(), 1);

    resetter.Disconnect();
    t.timer.Reset();
    // The restarted second goes to 0.25 and then to -0.25, which completes it a second time.
    t.timer.UpdateTime(0.75f);
    EXPECT_EQ(t.timer.TimeLeft(), 0.25f);
    t.timer.UpdateTime(0.5f);
    EXPECT_EQ(t.completions, 2);
}

// Fault guarded: an owner that replaces its timer from the completion listener (a new countdown for the
// next run) used to have the old, freed timer written to after the listeners returned.
TEST(TimerTest, TimerGoneFaultListenerMayReplaceTheTimer) {
    auto timer = std::make_unique<Timer>(1);
    int completions = 0;
    Engine::Connection connection = timer->OnComplete().Add([&] {
        ++completions;
        // This assignment destroys the timer whose UpdateTime is still running, so after its
        // listeners return that call must not touch its own members.
        timer = std::make_unique<Timer>(3);
    });
    timer->UpdateTime(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(timer->Duration(), 3);
    EXPECT_EQ(timer->TimeLeft(), 3);
}
}  // namespace
