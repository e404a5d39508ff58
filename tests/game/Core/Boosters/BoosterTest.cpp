/*
 * Checks the life of timed and single-use boosters and the effects they have on instruments and on
 * the score. Each case builds boosters through the fixture, uses them and steps time in quarter
 * seconds, then compares the container, the recorded events and the multipliers. Durations are
 * tested from both sides, just before and just after the end. The overlap cases run both orders of
 * ending, because undoing an effect must not depend on which booster goes first.
 */
#include <gtest/gtest.h>

#include "engine/Core/Scene.h"
#include "tests/game/Core/Boosters/BoosterFixture.h"

using namespace Core::Boosters;
using Strings = std::vector<std::string>;
using Floats = std::vector<float>;

namespace {
class TimeBoosterTest : public BoosterTest::BoosterFixture {};

TEST_F(TimeBoosterTest, ARunningBoosterStaysInTheContainerForItsDurationThenEndsAndLeaves) {
    Strings removed;
    connections.push_back(container->BoosterRemoved().AddListener(
        [&](TimeBooster* booster) { removed.push_back(booster->GetGameObject().GetName()); }));
    TimeBooster& booster = Timed("Grip", grip, 10);
    // Watches the object without keeping it alive; once it is destroyed, the booster reference
    // above must not be used.
    Engine::Ref<TimeBooster> ref(booster);
    // Twice the booster's duration, so a countdown that began before Use would show as an end.
    Run(20);
    EXPECT_TRUE(journal.empty()) << "a lying booster does not count down";
    EXPECT_TRUE(Running().empty());

    booster.Use();
    EXPECT_EQ(Running(), Strings{"Grip"});
    // 9.75 s is 39 frames, one short of the end; the next two frames carry the time to 10.25 s.
    Run(9.75);
    EXPECT_EQ(Running(), Strings{"Grip"});
    EXPECT_TRUE(journal.empty());
    Run(0.5);
    EXPECT_EQ(journal, Strings{"Grip ended"});
    EXPECT_EQ(removed, Strings{"Grip"});
    EXPECT_TRUE(Running().empty());
    EXPECT_FALSE(ref) << "its object is destroyed";
}

TEST_F(TimeBoosterTest, TheContainerKnowsTheBoosterBeforeItsUsedEvent) {
    TimeBooster& booster = Timed("Grip", grip, 10);
    Strings seen;
    // Reads the container from inside the event, since a check after Use could not tell which came
    // first.
    connections.push_back(booster.Used().AddListener([&](TimeBooster*) { seen = Running(); }));
    Strings order;
    connections.push_back(informator->BeforeUse().AddListener([&](const BoosterInfoArgs& args) {
        order.push_back("before " + args.Sender()->GetName() + (args.Info() == grip ? " grip" : ""));
    }));
    connections.push_back(booster.Used().AddListener([&](TimeBooster*) { order.push_back("used"); }));
    connections.push_back(
        informator->BoosterUsed().AddListener([&](const BoosterInfoArgs&) { order.push_back("announced"); }));
    booster.Use();
    EXPECT_EQ(seen, Strings{"Grip"});
    // BeforeUse comes first, then the booster's own event, and BoosterUsed closes the sequence.
    EXPECT_EQ(order, (Strings{"before Grip grip", "used", "announced"}));
}

TEST_F(TimeBoosterTest, AUniqueBoosterOfARunningInfoEndsTheOlderOneAndRunsItsFullTime) {
    TimeBooster& first = Timed("First", grip, 10);
    TimeBooster& second = Timed("Second", grip, 10);
    first.Use();
    Run(4);
    second.Use();
    // The older booster ends inside Use itself, as no frame has run since.
    EXPECT_EQ(journal, Strings{"First ended"});
    EXPECT_EQ(Running(), Strings{"Second"});
    // The total is now 13.75 s since the first began, so a second booster that had taken over the
    // remaining 6 s would already be gone.
    Run(9.75);
    EXPECT_EQ(Running(), Strings{"Second"});
    Run(0.5);
    EXPECT_EQ(journal, (Strings{"First ended", "Second ended"}));
    EXPECT_TRUE(Running().empty());
}

// Not unique: the container keeps one entry per booster, so both run and each leaves at its own end (a
// map from info to booster would have orphaned the first, whose end then removed the second's entry).
TEST_F(TimeBoosterTest, ABoosterThatIsNotUniqueRunsBesideTheRunningOneOfItsInfo) {
    TimeBooster& first = Timed("First", heavy, 10, false);
    TimeBooster& second = Timed("Second", heavy, 10, false);
    first.Use();
    Run(4);
    second.Use();
    EXPECT_EQ(Running(), (Strings{"First", "Second"}));
    // The first is now at 4 + 6.25 = 10.25 s and over, the second at 6.25 s; four more seconds end
    // that one too.
    Run(6.25);
    EXPECT_EQ(journal, Strings{"First ended"});
    EXPECT_EQ(Running(), Strings{"Second"});
    Run(4);
    EXPECT_TRUE(Running().empty());
}

// A scene change destroys a running booster without its end event; it must still leave the shared
// container, or the next scene would show its icon and a new booster of its kind would end a dead one.
TEST_F(TimeBoosterTest, ABoosterDestroyedByASceneChangeLeavesTheContainer) {
    Strings removed;
    // The listener asks the booster for its object's name, so the event has to come while both
    // still exist.
    connections.push_back(container->BoosterRemoved().AddListener(
        [&](TimeBooster* booster) { removed.push_back(booster->GetGameObject().GetName()); }));
    // With 30 s to run and only 1 s passed, expiry cannot be what removes it.
    Immortal("Old", grip, 30).Use();
    Run(1);
    // Taken before the switch, because ActiveScene returns the new scene afterwards.
    Engine::Scene& old = Engine::World::ActiveScene();
    Engine::World::SetActiveScene(Engine::World::CreateScene("Next"));
    Engine::World::UnloadScene(old);
    Run(0.25);
    EXPECT_TRUE(Running().empty());
    EXPECT_EQ(removed, Strings{"Old"});
    EXPECT_EQ(Wear(), (Floats{1, 0.7f})) << "its effect was undone with its object";

    // The same unique info as the destroyed booster: a leftover entry would be found and ended
    // here.
    Immortal("New", grip, 30).Use();
    EXPECT_EQ(Running(), Strings{"New"});
    EXPECT_EQ(Wear(), (Floats{0, 0}));
}

TEST_F(TimeBoosterTest, SingleUseBoosterAnnouncesActsOnceAndGoes) {
    Engine::GameObject& go = Engine::GameObject::Create("Toolkit");
    auto& booster = go.AddComponent<SingleUseBooster>();
    booster.Setup(grip, informator);
    Strings order;
    connections.push_back(
        informator->BeforeUse().AddListener([&](const BoosterInfoArgs&) { order.push_back("before"); }));
    connections.push_back(booster.Used().AddListener([&](SingleUseBooster*) { order.push_back("used"); }));
    connections.push_back(
        informator->BoosterUsed().AddListener([&](const BoosterInfoArgs&) { order.push_back("announced"); }));
    // The object outlives the second Use and is checked only after a frame has run, as destruction
    // is not immediate.
    Engine::Ref<Engine::GameObject> ref(go);
    booster.Use();
    booster.Use();
    EXPECT_EQ(order, (Strings{"before", "used", "announced"}))
        << "a second tap in the same frame pays nothing";
    EXPECT_TRUE(Running().empty()) << "not a timed booster";
    Run(0.25);
    EXPECT_FALSE(ref);
}

class BoosterEffectTest : public BoosterTest::BoosterFixture {};

TEST_F(BoosterEffectTest, DamageIncreaserAddsWhileEnabledAndTakesItBack) {
    TimeBooster& booster = Heavy("Heavy", 20);
    EXPECT_EQ(Damage(), (Floats{1, 1.5f})) << "a lying booster acts on nothing";
    booster.Use();
    // The increase is added, not multiplied: B gives 1.5 + 1 = 2.5, where doubling would give 3.
    EXPECT_EQ(Damage(), (Floats{2, 2.5f}));
    Run(20.25);
    EXPECT_EQ(Damage(), (Floats{1, 1.5f}));
}

TEST_F(BoosterEffectTest, ImmortalityStopsWearAndGivesEachInstrumentItsOwnValueBack) {
    TimeBooster& booster = Immortal("Grip", grip, 30);
    booster.Use();
    EXPECT_EQ(Wear(), (Floats{0, 0}));
    Run(30.25);
    // 0.7 can be compared exactly because it is the stored value put back, not one calculated
    // anew.
    EXPECT_EQ(Wear(), (Floats{1, 0.7f}));
}

// Two immortality boosters at once used to leave wear at 0 for the rest of the run: the second recorded
// the first's 0 and "restored" it last.
TEST_F(BoosterEffectTest, OverlappingImmortalityRestoresTheValuesBeforeTheFirstInEitherOrderOfEnding) {
    struct Case {
        const char* name;
        float firstDuration, secondDuration;
    };
    // The first row ends the older booster at 10 s while the newer has until 32 s; the second ends
    // the newer at 7 s while the older has until 30 s.
    for (const Case& c : {Case{"first ends first", 10, 30}, Case{"second ends first", 30, 5}}) {
        SCOPED_TRACE(c.name);
        Immortal("First", grip, c.firstDuration).Use();
        Run(2);
        // A different info from the first, since two unique boosters of one info would replace
        // each other instead of overlapping.
        Immortal("Second", heavy, c.secondDuration).Use();
        EXPECT_EQ(Running().size(), 2u);
        // Runs half a second past the earlier end. The first booster has already used 2 s, so the
        // rows give min(8, 30) + 0.5 = 8.5 and min(28, 5) + 0.5 = 5.5.
        Run(std::min(c.firstDuration - 2, c.secondDuration) + 0.5);
        EXPECT_EQ(Running().size(), 1u);
        EXPECT_EQ(Wear(), (Floats{0, 0})) << "still held by the other";
        Run(40);
        EXPECT_TRUE(Running().empty());
        EXPECT_EQ(Wear(), (Floats{1, 0.7f}));
    }
}

// The replaced booster's object goes at the end of the frame, after the new one's effect has woken.
TEST_F(BoosterEffectTest, AReplacedImmortalityBoosterLeavesTheNewOneHoldingAndTheOriginalComesBack) {
    Immortal("First", grip, 30).Use();
    Run(4);
    Immortal("Second", grip, 30).Use();
    // One frame lets the replaced object go, and with it the older effect is undone; wear must
    // still be 0 afterwards.
    Run(0.25);
    EXPECT_EQ(Running(), Strings{"Second"});
    EXPECT_EQ(Wear(), (Floats{0, 0}));
    Run(30);
    EXPECT_EQ(Wear(), (Floats{1, 0.7f}));
}

TEST_F(BoosterEffectTest, OverlappingDamageIncreasesStackAndComeBackInEitherOrder) {
    for (bool firstEndsFirst : {true, false}) {
        SCOPED_TRACE(firstEndsFirst ? "first ends first" : "second ends first");
        Heavy("First", firstEndsFirst ? 10 : 30).Use();
        Heavy("Second", 20, 0.5f).Use();
        // Both increases add up: 1 + 1 + 0.5 = 2.5 and 1.5 + 1 + 0.5 = 3. These values are exact
        // in binary, so plain equality holds.
        EXPECT_EQ(Damage(), (Floats{2.5f, 3}));
        Run(40);
        EXPECT_EQ(Damage(), (Floats{1, 1.5f}));
    }
}
}  // namespace

namespace {
TEST_F(BoosterEffectTest, MoneyBonusRisesWhileRunningAndOverlapsComeBackToOne) {
    // Owned by the test while the effects hold a bare pointer to it, so each booster must have
    // ended before the test returns; the runs below outlast them.
    auto calculator = Engine::ScriptableObject::CreateInstance<Core::ScoreCalculator::StoneScoreCalculator>();
    auto gold = [&](const std::string& name, float duration, float increase) -> TimeBooster& {
        TimeBooster& booster = Timed(name, heavy, duration, false);
        AddEffect<MoneyBonusMultiplyIncreaser>(booster.GetGameObject(), booster)
            .Setup(calculator.get(), increase);
        return booster;
    };
    gold("Half", 10, 0.5f).Use();
    EXPECT_FLOAT_EQ(calculator->BonusScoreMultiply(), 1.5f);
    Run(10.25);
    EXPECT_FLOAT_EQ(calculator->BonusScoreMultiply(), 1);

    for (bool firstEndsFirst : {true, false}) {
        SCOPED_TRACE(firstEndsFirst ? "first ends first" : "second ends first");
        gold("First", firstEndsFirst ? 10 : 20, 1).Use();
        gold("Second", firstEndsFirst ? 20 : 10, 1).Use();
        // Two increases of 1 on a base of 1 make 3; multiplying them would make 4.
        EXPECT_FLOAT_EQ(calculator->BonusScoreMultiply(), 3);
        // At 15 s the 10 s booster is over and the 20 s one still runs, leaving 1 + 1 = 2
        // whichever was used first.
        Run(15);
        EXPECT_FLOAT_EQ(calculator->BonusScoreMultiply(), 2);
        Run(20);
        EXPECT_FLOAT_EQ(calculator->BonusScoreMultiply(), 1);
    }
}
}  // namespace
