/*
 * Plays the dig input from queued pointer events through to its results: strikes, score, lost
 * pieces, turned rocks and the cleaned fossil in hand. The tests tell taps from drags by the
 * 8-pixel threshold and check that UI, a disabled input or a fossil at rest blocks strikes. The
 * remaining ones cover the parts around it, namely the screen states that follow the held object
 * and the scaling for inspection. Most use the fixture's rock and pointer helpers.
 */
#include <gmock/gmock.h>

#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "game/View/RockInput/GameLevelStateMachine.h"
#include "game/View/RockInput/InspectScaling.h"
#include "tests/game/View/RockInput/DigInputFixture.h"

namespace {
using namespace Core::CompleteRock;
using Korvath::Vastrel::Stones::ClickState;
using Korvath::Vastrel::Stones::NullState;
using Korvath::Vastrel::Stones::RotateState;

class DigInputTest : public DigTest::DigInputCase {};
}  // namespace

// From the pointer to the cleaned fossil: every tap is a release through the frame loop, a ray on the stone
// layer, the brush, the score, the detached-piece search, and in the end the listener's cleaned fossil.
TEST_F(DigInputTest, TapsOnTheHeldRockScoreDetachPiecesAndEndInACleanedFossilInHand) {
    SedimentaryRock* rock = HoldForDig(SoftRock());
    ASSERT_NE(rock, nullptr);
    // The brush chips the fossil a little; a sturdy one lets the test sweep the whole rock.
    rock->Fossil().Core()->HealthImplementation().Init(1e6f, -1);
    int pieces = static_cast<int>(rock->Stone().Compound()->StonePieces().size());
    int mostGoneInOneTap = 0;
    bool crushed = false;
    // The connection is declared after the flag it captures by reference, so it is destroyed
    // before the flag.
    auto crush = listener->FossilCrushed().AddListener([&crushed] { crushed = true; });
    // At most 16 sweeps, so a rock that never comes free ends in a failed check and not in an
    // endless loop.
    for (int pass = 0; pass < 16 && holder->State() == HandState::Rock; ++pass) {
        // Between sweeps the player turns the rock with a drag, to reach the far side.
        glm::vec2 from(100, 200), to(pass % 2 == 0 ? 450.0f : 100.0f, pass % 2 == 0 ? 200.0f : 700.0f);
        Engine::Input::QueueMouseMove(from);
        Engine::Input::QueueMouseButton(0, true, from);
        Frame();
        // Eight moves with a frame each; even the shorter drag covers about 44 px per move, so the
        // first one already passes the threshold and the release is no tap.
        for (int step = 1; step <= 8; ++step) {
            Engine::Input::QueueMouseMove(from + (to - from) * (step / 8.0f));
            Frame();
        }
        Engine::Input::QueueMouseButton(0, false, to);
        Frame();
        // A grid of 13 by 13 points, 30 px apart, around the screen centre. Both loops check the
        // hand again because any tap may free the fossil and end the rock.
        for (int y = 300; y <= 660 && holder->State() == HandState::Rock; y += 30)
            for (int x = 90; x <= 450 && holder->State() == HandState::Rock; x += 30) {
                int before = static_cast<int>(rock->Stone().Compound()->StonePieces().size());
                Tap({x, y});
                // The tap may have replaced the rock with the fossil, so its pieces are counted
                // again only while it is still held.
                if (holder->State() == HandState::Rock)
                    mostGoneInOneTap =
                        std::max(mostGoneInOneTap,
                                 before - static_cast<int>(rock->Stone().Compound()->StonePieces().size()));
            }
    }
    EXPECT_FALSE(crushed);
    ASSERT_EQ(holder->State(), HandState::Find)
        << "taps left " << rock->Stone().Compound()->StonePieces().size() << " of " << pieces << " pieces";
    EXPECT_NE(dynamic_cast<CleanedFossil*>(holder->Current()), nullptr);
    EXPECT_GT(strikes, 0);
    EXPECT_GT(digScore->Value(), 0);
    EXPECT_GE(mostGoneInOneTap, 2) << "some tap made pieces fall away that it did not strike";
}

TEST_F(DigInputTest, ADragPastTheThresholdTurnsTheRockAndStrikesNothingInEitherUpdateOrder) {
    SedimentaryRock* rock = HoldForDig(SoftRock());
    // Taken as a copy before any input, to compare with the rotation after the drag.
    glm::quat start = rock->GetTransform().GetRotation();

    Engine::Input::QueueMouseMove(Centre());
    Engine::Input::QueueMouseButton(0, true, Centre());
    Frame();
    Engine::Input::QueueMouseMove(Centre() + glm::vec2(7, 0));
    Frame();
    Engine::Input::QueueMouseButton(0, false, Centre() + glm::vec2(7, 0));
    Frame();
    EXPECT_EQ(strikes, 1) << "7 px under the 8 px threshold is a tap";

    Engine::Input::QueueMouseButton(0, true, Centre());
    Frame();
    // Moves of 4 px with a frame each, 16 px in all: no single move is over the threshold, so the
    // travel has to be measured from the press.
    for (int i = 1; i <= 4; ++i) {
        Engine::Input::QueueMouseMove(Centre() + glm::vec2(4.0f * i, 0));
        Frame();
    }
    Engine::Input::QueueMouseButton(0, false, Centre() + glm::vec2(16, 0));
    Frame();
    EXPECT_EQ(strikes, 1) << "a drag's release is no tap";
    EXPECT_NE(rock->GetTransform().GetRotation(), start) << "the drag turned the rock";

    // The move past the threshold and the release in one frame, before any Update saw the drag.
    Engine::Input::QueueMouseButton(0, true, Centre());
    Frame();
    // Both events are queued before one frame, so when the release is handled no earlier frame has
    // marked this as a drag; the 20 px of travel alone must rule out the tap.
    Engine::Input::QueueMouseMove(Centre() + glm::vec2(20, 0));
    Engine::Input::QueueMouseButton(0, false, Centre() + glm::vec2(20, 0));
    Frame();
    EXPECT_EQ(strikes, 1) << "still a drag, whatever updated first";
}

TEST_F(DigInputTest, ATapOnAButtonOverTheRockDoesNotStrikeIt) {
    HoldForDig(SoftRock());
    Engine::GameObject& canvas = Engine::GameObject::Create("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    Engine::GameObject& panel = Engine::GameObject::Create("Take button", &canvas.GetTransform());
    auto& rect = Engine::RectTransform::Ensure(panel);
    rect.SetPivot({0, 0});
    // The panel has to cover the screen centre, or the first tap would reach the rock and prove
    // nothing.
    rect.Set({0, 0}, {0, 0}, {0, 0}, {1080, 1920});
    panel.AddComponent<Engine::Image>();
    // Gives the new UI a frame before the tap tests against it.
    Frame();
    Tap(Centre());
    EXPECT_EQ(strikes, 0);
    // The same tap at the same point now strikes, which shows that the panel was what stopped the
    // first one.
    panel.SetActive(false);
    Frame();
    Tap(Centre());
    EXPECT_EQ(strikes, 1);
}

TEST_F(DigInputTest, StatesFollowTheHandAndADisabledInputNeverStrikes) {
    SedimentaryRock* rock = HoldForDig(SoftRock());
    EXPECT_NE(dynamic_cast<ClickState*>(dig->CurrentState()), nullptr);
    dig->SetEnabled(false);
    // Checked without running a frame: disabling has to drop the click state immediately.
    EXPECT_NE(dynamic_cast<NullState*>(dig->CurrentState()), nullptr);
    Tap(Centre());
    EXPECT_EQ(strikes, 0) << "off means off";

    dig->SetEnabled(true);
    Frame();
    // Puts the cleaned fossil in hand without any taps. The target changes within this call, while
    // the state is checked after the next frame.
    listener->InvokeInstantCrush();
    EXPECT_NE(dynamic_cast<CleanedFossil*>(dig->Target()), nullptr) << "the cleaned fossil replaces the rock";
    Frame();
    EXPECT_NE(dynamic_cast<NullState*>(dig->CurrentState()), nullptr) << "a fossil at rest takes no taps";
    Engine::Input::QueueMouseButton(0, true, Centre());
    Frame();
    // 30 px is well past the 8 px threshold, so this press becomes a drag, and it is checked
    // before the release ends it.
    Engine::Input::QueueMouseMove(Centre() + glm::vec2(30, 0));
    Frame();
    Frame();
    EXPECT_NE(dynamic_cast<RotateState*>(dig->CurrentState()), nullptr) << "drags still turn it";
    Engine::Input::QueueMouseButton(0, false, Centre() + glm::vec2(30, 0));
    Frame();
    (void)rock;
}

TEST_F(DigInputTest, WithoutACursorTheInputLogsAndDoesNothing) {
    // Set before the component is added, because the error is logged during AddComponent on this
    // active object.
    errorsExpected = true;
    auto& object = Engine::GameObject::Create("Bare input");
    auto& bare = object.AddComponent<View::Rock::SelectedCollectableItemInput>();
    EXPECT_TRUE(log.Contains("You didn't pass input to Bare input"));
    EXPECT_FALSE(bare.IsEnabled()) << "it waits to be enabled";
}

TEST_F(DigInputTest, LevelStatesFollowWhatIsInHand) {
    auto& object = Engine::GameObject::Create("Screens");
    auto& machine = object.AddComponent<Korvath::StateMachineSystem::StateMashine>();
    // The level component picks states by these names, so they are added before it is used.
    for (const char* name : {"SearchItem", "StoneSelected", "ItemSelected"}) machine.AddState(name);
    auto& level = object.AddComponent<Korvath::Vastrel::Stones::GameLevelStateMachine>();
    SedimentaryRock* rock = SoftRock();
    level.SetState(rock);
    EXPECT_EQ(machine.CurrentStateName(), "StoneSelected");
    // Null is not a rock and leads to the item state; the search state is reached here through
    // DefaultState.
    level.SetState(nullptr);
    EXPECT_EQ(machine.CurrentStateName(), "ItemSelected");
    level.DefaultState();
    EXPECT_EQ(machine.CurrentStateName(), "SearchItem");
    level.ItemSelected();
    EXPECT_EQ(machine.CurrentStateName(), "ItemSelected");
}

TEST_F(DigInputTest, TheInspectScaleClampsAndPinchesOnlyAFind) {
    using Korvath::LookableObjectSystem::ObjectScaler;
    auto& object = Engine::GameObject::Create("Inspect");
    object.SetActive(false);
    auto& scaler = object.AddComponent<ObjectScaler>();
    auto& input = object.AddComponent<Korvath::LookableObjectSystem::ObjectScalerInput>();
    auto& validate = object.AddComponent<View::Rock::ObjectScalerValidate>();
    // No pointer source is needed, since the test calls OnPitch itself.
    input.Set(&scaler, nullptr);
    validate.SetHolder(holder);
    object.SetActive(true);
    struct Case {
        float value, expected;
    };
    // One value above the range of 0.5 to 1.5, one below and one inside; each result must also
    // reach the object's transform.
    for (Case c : {Case{3, 1.5f}, Case{0.1f, 0.5f}, Case{1.2f, 1.2f}}) {
        scaler.SetScale(c.value);
        EXPECT_FLOAT_EQ(scaler.Scale(), c.expected) << c.value;
        EXPECT_FLOAT_EQ(object.GetTransform().GetLocalScale().x, c.expected);
    }
    // A minimum above the maximum of 1.5 is held 0.01 below it, at 1.49, so the range never closes
    // up. The maximum is treated the same way next: 0.3 against a minimum of 0.5 gives 0.51.
    scaler.SetMinScale(2);
    EXPECT_FLOAT_EQ(scaler.MinScale(), 1.49f);
    scaler.SetMinScale(0.5f);
    scaler.SetMaxScale(0.3f);
    EXPECT_FLOAT_EQ(scaler.MaxScale(), 0.51f);
    scaler.SetMaxScale(0.1f);
    EXPECT_FLOAT_EQ(scaler.MaxScale(), 0.2f);
    // Restores the range of 0.5 to 1.5, so the pinch below is not clamped.
    scaler.SetMaxScale(1.5f);

    scaler.SetScale(1);
    // A pinch of 20 adds 0.2 to the scale of 1.
    input.OnPitch(20);
    EXPECT_FLOAT_EQ(scaler.Scale(), 1.2f);
    // The validator reacts to the holder's changes directly, so each check follows its change
    // without a frame in between.
    Hold(SoftRock());
    EXPECT_FALSE(input.IsEnabled()) << "no pinch for a rock";
    listener->InvokeInstantCrush();
    EXPECT_TRUE(input.IsEnabled()) << "pinch for the cleaned fossil";
    holder->DiscardCurrent();
    EXPECT_FALSE(input.IsEnabled());
    EXPECT_FLOAT_EQ(scaler.Scale(), 1) << "back to the default";
}
