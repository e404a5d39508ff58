/*
 * Checks that a timer pokes an animator at random intervals of five to ten seconds, and that
 * stopping and starting it leaves one wait running at most. The animator stands in as the probe:
 * the timer sets its trigger, the trigger moves it to the Poke state, and Run notes the time when
 * it sees that state. The tests then compare the gaps between the noted times.
 */
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "game/View/Trash/AnimationTimer.h"
#include "tests/libs/QuovarExtentions/SceneSupport.h"

namespace {
using View::Trash::AnimationTimer;

// An animator whose controller has the "Ping pong" trigger; the times of the pokes are noted through the
// transition it fires.
class AnimationTimerTest : public QuovarTest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        auto controller = std::make_shared<Engine::AnimatorController>();
        controller->parameters.push_back({"Ping pong", Engine::AnimatorParameterType::Trigger, 0});
        controller->states.push_back({"Idle"});
        controller->states.push_back({"Poke"});
        controller->transitions.push_back({"", "Poke", {{"Ping pong", Engine::ConditionMode::If, 0}}});
        // Created inactive so that the timer wakes with its animator already set; each test
        // activates the object when its own clock should start.
        auto& object = Engine::GameObject::CreateInactive("worker");
        animator = &object.AddComponent<Engine::Animator>();
        animator->SetController(controller);
        timer = &object.AddComponent<AnimationTimer>();
        // The field holds the reference id "a", which the second map resolves to the animator.
        QuovarTest::SetEditorFields(*timer, {{"_animator", {{"ref", "a"}}}}, {{"a", animator}});
    }
    // Runs frames of 0.1 s, noting the time of every poke.
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame instead of cutting down: 10.2 s gives 102 frames
        // and 0.1 s gives one.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
            Engine::PlayerLoop::RunFrames(1, 0.1);
            if (animator->IsInState("Poke")) {
                pokes.push_back(Engine::Time::Elapsed());
                // Going back to Idle keeps one poke from being noted again on the following
                // frames.
                animator->Play("Idle");
            }
        }
    }

    Engine::Animator* animator = nullptr;
    AnimationTimer* timer = nullptr;
    std::vector<double> pokes;
};

TEST_F(AnimationTimerTest, PokesAreFiveToTenSecondsApart) {
    timer->GetGameObject().SetActive(true);
    Run(120);
    // Even if every wait took the full ten seconds, 120 s would hold at least eleven pokes.
    ASSERT_GE(pokes.size(), 10u);
    // The 0.15 s allows for pokes being seen on 0.1 s frames.
    EXPECT_GE(pokes[0], 5 - 0.15);
    for (size_t i = 1; i < pokes.size(); ++i) {
        EXPECT_GE(pokes[i] - pokes[i - 1], 5 - 0.15);
        EXPECT_LE(pokes[i] - pokes[i - 1], 10 + 0.15);
    }
}

TEST_F(AnimationTimerTest, StoppingRightAfterWakingMeansNoPokeAndStartingAgainStartsAfresh) {
    timer->GetGameObject().SetActive(true);
    timer->SetIsPlaying(false);
    // Twice the longest wait, so a poke that was merely late would have shown up.
    Run(20);
    EXPECT_TRUE(pokes.empty());
    timer->SetIsPlaying(true);
    Run(10.2);
    EXPECT_EQ(pokes.size(), 1u);
}

TEST_F(AnimationTimerTest, StartingWhilePlayingKeepsOneWaitAndStoppingCutsItShort) {
    timer->GetGameObject().SetActive(true);
    Run(4);
    // A second start, then a stop and a start inside one wait: still one poke per wait, never two.
    timer->SetIsPlaying(true);
    timer->SetIsPlaying(false);
    timer->SetIsPlaying(true);
    Run(60);
    for (size_t i = 1; i < pokes.size(); ++i) EXPECT_GE(pokes[i] - pokes[i - 1], 5 - 0.15);
    Run(0.1);
    timer->SetIsPlaying(false);
    size_t count = pokes.size();
    Run(20);
    EXPECT_EQ(pokes.size(), count) << "a stop after a poke ends the wait at once";
}
}  // namespace
