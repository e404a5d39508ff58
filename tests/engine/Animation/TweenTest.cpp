/*
 * Runs tweens and sequences on a stepped clock and compares the values after given frames with a
 * timeline worked out by hand. A tween writes through a setter or to a transform, and a sequence
 * places tweens, pauses and callbacks on one shared timeline. Nothing here updates them by hand:
 * once created they advance with Frames, 0.25 s a step unless a test gives another. Further tests
 * cover how they end, by completion, Kill, a destroyed target or a reset of the loop.
 */
#include "engine/Animation/Tween.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "tests/engine/Animation/AnimationFixture.h"

namespace {
using namespace Engine;
using ::testing::ElementsAre;

class TweenTest : public EngineTest::AnimationTest {
protected:
    // Targets for the setters, which hold them by reference. As members they outlive the body of
    // the test; the calls list records the order in which callbacks run.
    float a = 0, b = 0, c = 0;
    std::vector<std::string> calls;

    // Starts from 0 whatever the variable holds. Linear easing makes the value proportional to
    // time, so expected numbers can be read straight off the clock.
    Tween Linear(float& value, float to, float duration) {
        return Tween::Float(0, to, duration, [&value](float v) { value = v; }).SetEase(Ease::Linear);
    }
};

TEST(EaseTest, CurvesStartAtZeroEndAtOneAndKeepTheirShape) {
    // Relies on InOutBounce being the last enumerator and on the values having no gaps; an ease
    // added after it would not be covered.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        auto ease = static_cast<Ease>(i);
        EXPECT_FLOAT_EQ(Evaluate(ease, 0), 0) << ToString(ease);
        EXPECT_FLOAT_EQ(Evaluate(ease, 1), 1) << ToString(ease);
        EXPECT_EQ(ParseEase(ToString(ease)), ease);
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.5f), 0.5f);
    // The Back curves leave the 0 to 1 range on purpose: one dips below the start, the other
    // passes the end.
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1);
    EXPECT_FALSE(ParseEase("Wobbly"));
}

TEST_F(TweenTest, TweenRunsOverItsDurationWithDelayAndCompletesOnce) {
    int completed = 0;
    Linear(a, 4, 1).SetDelay(0.5f).OnComplete([&] { ++completed; });
    std::vector<float> seen;
    for (int i = 0; i < 8; ++i) {
        Frames(1);
        seen.push_back(a);
    }
    // The first two frames use up the 0.5 s delay. The next four add 1 each, and the value then
    // stays at 4.
    EXPECT_THAT(seen, ElementsAre(0, 0, 1, 2, 3, 4, 4, 4));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, SequenceTimelineWithJoinInsertIntervalAndCallbacks) {
    Sequence seq = Sequence::Create();
    // Join starts b together with a, the tween appended last. Insert places c at 0.5 s, so it ends
    // at 1.5 s and moves the end of the sequence there. The interval then runs from 1.5 to 2.5 s,
    // while the first callback stays at 1 s, where the end was when it was added.
    seq.Append(Linear(a, 1, 1))
        .Join(Linear(b, 2, 0.5f))
        .AppendCallback([&] { calls.push_back("after a"); })
        .Insert(0.5f, Linear(c, 1, 1))
        .AppendInterval(1)
        .AppendCallback([&] { calls.push_back("end"); })
        .OnComplete([&] { calls.push_back("complete"); });
    EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);

    struct Point {
        float a, b, c;
    };
    // Row i holds the values at (i + 1) * 0.25 s. Row 3 is therefore 1 s, the moment of the first
    // callback.
    std::vector<Point> expected = {{0.25f, 1, 0},     {0.5f, 2, 0}, {0.75f, 2, 0.25f}, {1, 2, 0.5f},
                                   {1, 2, 0.75f},    {1, 2, 1},    {1, 2, 1},         {1, 2, 1}};
    for (size_t i = 0; i < expected.size(); ++i) {
        Frames(1);
        EXPECT_FLOAT_EQ(a, expected[i].a) << "frame " << i;
        EXPECT_FLOAT_EQ(b, expected[i].b) << "frame " << i;
        EXPECT_FLOAT_EQ(c, expected[i].c) << "frame " << i;
        if (i == 3) {
            EXPECT_THAT(calls, ElementsAre("after a"));
        }
    }
    EXPECT_THAT(calls, ElementsAre("after a"));
    // Eight frames made 2 s; these two reach 2.5 s, where the last callback must run before
    // OnComplete.
    Frames(2);
    EXPECT_THAT(calls, ElementsAre("after a", "end", "complete"));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, LaterTweensOnAPropertyStartFromWhereEarlierOnesLeftIt) {
    Sequence seq = Sequence::Create();
    float x = 10;
    auto to = [&](float end) {
        // The getter is read when the tween gets its turn, not when it is built. Otherwise the
        // second tween would start from 10 and show 7.5 in the check below instead of 15.
        return Tween::To<float>([&] { return x; }, [&](const float& v) { x = v; }, end, 0.25f).SetEase(Ease::Linear);
    };
    seq.Append(to(20)).Append(to(0));
    // A frame that jumps over the hand-over still passes through the first end (5/16 s: a quarter of the second).
    Frames(1, 0.3125);
    EXPECT_FLOAT_EQ(x, 15);
    Frames(1);
    EXPECT_FLOAT_EQ(x, 0);
}

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    std::vector<float> values;  // after each 0.25 s frame of a 0..4 linear tween of 1 s
    // Expected number of OnComplete calls: one for the whole run of loops, not one per loop, and
    // none for endless tweens.
    int completions;
};

class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, LoopsFollowTheirType) {
    const LoopCase& param = GetParam();
    int completed = 0;
    Linear(a, 4, 1).SetLoops(param.loops, param.type).OnComplete([&] { ++completed; });
    std::vector<float> seen;
    for (size_t i = 0; i < param.values.size(); ++i) {
        Frames(1);
        seen.push_back(a);
    }
    // Exact comparison works because quarter-second steps and these whole numbers have exact float
    // values.
    EXPECT_EQ(seen, param.values);
    EXPECT_EQ(completed, param.completions);
}

// At the end of a loop that has a successor, Restart already shows the start value 0, while Yoyo
// shows the turning point. The final loop holds its own end: 4 for Restart, 0 for two Yoyo loops.
// The ninth value of the finite cases checks that nothing moves afterwards.
INSTANTIATE_TEST_SUITE_P(
    Loops, TweenLoopTest,
    ::testing::Values(LoopCase{"RestartTwice", 2, LoopType::Restart, {1, 2, 3, 0, 1, 2, 3, 4, 4}, 1},
                      LoopCase{"YoyoTwice", 2, LoopType::Yoyo, {1, 2, 3, 4, 3, 2, 1, 0, 0}, 1},
                      LoopCase{"YoyoForever", -1, LoopType::Yoyo, {1, 2, 3, 4, 3, 2, 1, 0, 1, 2}, 0},
                      LoopCase{"RestartForever", -1, LoopType::Restart, {1, 2, 3, 0, 1, 2, 3, 0, 1}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, RestartLoopsOfASequenceRewindItsTweensAndRepeatCallbacks) {
    Sequence seq = Sequence::Create();
    seq.AppendCallback([&] { calls.push_back("start"); })
        .Append(Linear(a, 1, 0.5f))
        .Append(Linear(b, 1, 0.5f))
        .SetLoops(-1, LoopType::Restart);
    Frames(5);  // 1.25 s: second loop, a quarter in
    // One loop lasts 1 s, so this is 0.25 s into the second: a is halfway through its 0.5 s, and b
    // has gone back from 1 to 0.
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0);
    EXPECT_THAT(calls, ElementsAre("start", "start"));
    Frames(2);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_TRUE(seq.IsPlaying());
}

TEST_F(TweenTest, KillLeavesValuesWhereTheyAreUnlessCompleting) {
    int completed = 0;
    Sequence kept = Sequence::Create();
    kept.Append(Linear(a, 4, 1)).OnComplete([&] { ++completed; });
    Tween finished = Linear(b, 4, 1).OnComplete([&] { ++completed; });
    Frames(2);
    // Both tweens are at 2 after half a second. A plain Kill leaves a there without a completion;
    // Kill(true) moves b to its end and runs its callback.
    kept.Kill();
    finished.Kill(true);
    EXPECT_FLOAT_EQ(b, 4);
    EXPECT_EQ(completed, 1);
    Frames(4);
    EXPECT_FLOAT_EQ(a, 2);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(kept.IsActive());
    // Calls on a dead handle are harmless.
    kept.Kill(true);
    kept.SetLoops(3).OnComplete([] {});
}

TEST_F(TweenTest, ZeroDurationShowsItsEndAtOnceAndCompletesNextFrame) {
    GameObject& page = GameObject::Create("page");
    int completed = 0;
    Sequence seq = Sequence::Create();
    // OnComplete is chained after Append, so a completion inside Append would come before the
    // callback is set. Waiting for the next frame avoids that.
    seq.Append(Tween::Move(page.GetTransform(), {3, 0, 0}, 0)).OnComplete([&] { ++completed; });
    EXPECT_EQ(page.GetTransform().GetPosition(), glm::vec3(3, 0, 0));
    EXPECT_EQ(completed, 0);
    Frames(1);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, ZeroDurationTweenLaterInASequenceWaitsForItsTime) {
    a = 7;
    Sequence seq = Sequence::Create();
    // Unlike a zero-length tween at the very start, this one must not write its end value when
    // added. It takes effect at 0.5 s, on the second frame.
    seq.AppendInterval(0.5f).Append(Tween::To<float>([&] { return a; }, [&](const float& v) { a = v; }, 1, 0));
    EXPECT_FLOAT_EQ(a, 7);
    Frames(1);
    EXPECT_FLOAT_EQ(a, 7);
    Frames(1);
    EXPECT_FLOAT_EQ(a, 1);
}

TEST_F(TweenTest, TweenOnADestroyedTargetDiesWithoutTouchingIt) {
    GameObject& go = GameObject::Create("rock");
    int completed = 0;
    Tween scale = Tween::Scale(go.GetTransform(), 2, 1).OnComplete([&] { ++completed; });
    Sequence seq = Sequence::Create();
    seq.Append(Tween::Move(go.GetTransform(), {1, 1, 1}, 1)).Append(Linear(a, 1, 0.5f));
    Frames(1);
    Destroy(go);
    // Two more seconds are enough for the whole 1.5 s sequence, including the tween of a that
    // follows the lost move.
    Frames(8);
    EXPECT_FALSE(scale.IsActive());
    EXPECT_EQ(completed, 0);
    // The sequence goes on with the tweens whose targets live.
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, KillAllByTargetAndGenericTargets) {
    GameObject& go = GameObject::Create("image");
    glm::vec4 colour(1, 1, 1, 1);
    // Only alpha is tweened; red stays at 1. The getter and setter tell the tween nothing about an
    // object, so SetTarget supplies the link that KillAll searches by.
    Tween fade = Tween::Fade([&] { return colour; }, [&](const glm::vec4& v) { colour = v; }, 0, 1)
                     .SetEase(Ease::Linear)
                     .SetTarget(go);
    Tween other = Linear(a, 1, 1);
    Frames(2);
    EXPECT_FLOAT_EQ(colour.a, 0.5f);
    EXPECT_FLOAT_EQ(colour.r, 1);
    EXPECT_EQ(Tween::KillAll(go), 1);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_TRUE(other.IsActive());
}

TEST_F(TweenTest, ScaledTweensStopAtTimeScaleZeroUnscaledOnesGoOn) {
    Linear(a, 1, 1);
    Linear(b, 1, 1).SetUnscaledTime();
    Time::SetTimeScale(0);
    Frames(2);
    EXPECT_FLOAT_EQ(a, 0);
    EXPECT_FLOAT_EQ(b, 0.5f);
}

TEST_F(TweenTest, RotateTakesTheShortWayToAbsoluteAngles) {
    GameObject& go = GameObject::Create("sign");
    go.GetTransform().SetEulerAngles({0, 350, 0});
    // From 350 to 10 the short way is 20 degrees through 360, so halfway is 0. The long way would
    // pass 180 there.
    Tween::Rotate(go.GetTransform(), {0, 10, 0}, 1).SetEase(Ease::Linear);
    Frames(2);
    glm::vec3 euler = go.GetTransform().GetEulerAngles();
    EXPECT_NEAR(std::fmod(euler.y + 360.0f, 360.0f), 0, 1e-3);
}

TEST_F(TweenTest, PauseHoldsTheTween) {
    Tween t = Linear(a, 1, 1);
    Frames(1);
    t.Pause();
    // Paused frames do not count: after Play the tween goes on from 0.25 instead of catching up.
    Frames(2);
    EXPECT_FLOAT_EQ(a, 0.25f);
    t.Play();
    Frames(1);
    EXPECT_FLOAT_EQ(a, 0.5f);
}

TEST_F(TweenTest, ResetOfTheLoopDropsTweensOfThePreviousRun) {
    Linear(a, 1, 1);
    Engine::PlayerLoop::Reset();
    // The reset loop needs a manual clock again, and the fixture's pointer has to follow it.
    clock = &Engine::PlayerLoop::UseManualClock();
    Linear(b, 1, 1);
    Frames(1);
    EXPECT_FLOAT_EQ(a, 0);
    EXPECT_FLOAT_EQ(b, 0.25f);
}
}  // namespace
