/*
 * Checks the order in which the state machine leaves one state, enters the next and changes its
 * name. SetUp builds the machine inactive with two mirrored states; Wake activates it and clears
 * the journal, so a test that starts with Wake sees only its own switches. Each journal entry
 * carries the name current at that moment, which shows that the name changes after both events.
 * Further tests cover unknown states, destroyed panels, switches asked for by a listener, and
 * going back through the remembering component.
 */
#include "game/Core/StateMachineSystem/StateMashine.h"

#include <gtest/gtest.h>

#include "engine/Core/Log.h"
#include "engine/Core/PlayerLoop.h"
#include "game/Core/StateMachineSystem/RememberStateMachine.h"

using namespace Korvath::StateMachineSystem;
using Engine::GameObject;
using Strings = std::vector<std::string>;

namespace {
// A machine with states A and B, each showing one panel and hiding the other; every event is journaled
// with the name the machine reports at that moment.
class StateMashineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PlayerLoop::Reset();
        panelA = &GameObject::Create("PanelA");
        panelB = &GameObject::Create("PanelB");
        // Inactive so that the initial name, both states and the listeners are in place before the
        // machine wakes.
        GameObject& go = GameObject::CreateInactive("Screen");
        machine = &go.AddComponent<StateMashine>();
        machine->SetInitialState("A");
        for (const char* name : {"A", "B"}) {
            StateMashine::State& state = machine->AddState(name);
            GameObject* own = name[0] == 'A' ? panelA : panelB;
            GameObject* other = name[0] == 'A' ? panelB : panelA;
            state.EnabledObjects.emplace_back(own);
            state.DisabledObjects.emplace_back(other);
            // The listeners below copy this string, because they run long after this turn of the
            // loop has ended.
            std::string n = name;
            connections.push_back(state.EnteredState.AddListener([this, n] { Note("Enter " + n); }));
            connections.push_back(state.ExitedState.AddListener([this, n] { Note("Exit " + n); }));
        }
    }
    void TearDown() override { Engine::PlayerLoop::Reset(); }
    void Note(const std::string& what) { journal.push_back(what + " @" + machine->CurrentStateName()); }
    void Wake() {
        machine->GetGameObject().SetActive(true);
        journal.clear();
    }

    GameObject* panelA = nullptr;
    GameObject* panelB = nullptr;
    StateMashine* machine = nullptr;
    Strings journal;
    std::vector<Engine::Connection> connections;
};
}  // namespace

TEST_F(StateMashineTest, WakingLeavesAndEntersTheInitialState) {
    machine->GetGameObject().SetActive(true);
    // The machine already counts as being in A, so waking goes through a full switch from A to A.
    EXPECT_EQ(journal, (Strings{"Exit A @A", "Enter A @A"}));
    EXPECT_TRUE(panelA->ActiveSelf());
    EXPECT_FALSE(panelB->ActiveSelf());
}

TEST_F(StateMashineTest, SwitchingAndSettingTheCurrentStateAgain) {
    Wake();
    machine->SetState("B");
    EXPECT_EQ(journal, (Strings{"Exit A @A", "Enter B @A"}));  // listeners still read the old name
    EXPECT_EQ(machine->CurrentStateName(), "B");
    EXPECT_FALSE(panelA->ActiveSelf());
    EXPECT_TRUE(panelB->ActiveSelf());

    journal.clear();
    // Hidden by hand, so that its return proves the repeated state was applied again and not
    // skipped.
    panelB->SetActive(false);
    machine->SetState(State{"B"});
    EXPECT_EQ(journal, (Strings{"Exit B @B", "Enter B @B"}));
    EXPECT_TRUE(panelB->ActiveSelf());

    journal.clear();
    machine->SetState(*machine->StateByName("A"));
    EXPECT_EQ(journal, (Strings{"Exit B @B", "Enter A @B"}));
    EXPECT_EQ(machine->StateList(), (Strings{"A", "B"}));
}

TEST_F(StateMashineTest, UnknownNamesAndRecordsChangeNothing) {
    Wake();
    Engine::LogCapture log;
    machine->SetState("C");
    EXPECT_TRUE(log.Contains("Screen state mashine don't have C state"));
    // A record that is not one of the machine's own is refused like an unknown name; together the
    // two calls make the two logged exceptions.
    StateMashine::State stranger;
    machine->SetState(stranger);
    EXPECT_TRUE(log.Contains("Screen state mashine don't have"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception), 2);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(machine->CurrentStateName(), "A");
    EXPECT_EQ(machine->StateByName("C"), nullptr);
}

TEST_F(StateMashineTest, DestroyedObjectsAreReportedAndTheRestStillSwitch) {
    Wake();
    GameObject* extra = &GameObject::Create("Extra");
    machine->StateByName("B")->EnabledObjects.emplace_back(extra);
    Engine::Destroy(*panelA);
    // The frame carries out the destruction, after which the entries for panelA, one in each
    // state, refer to a lost object.
    Engine::PlayerLoop::RunFrames(1);
    Engine::LogCapture log;
    machine->SetState("B");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2);  // leaving A and entering B each meet the lost panel
    EXPECT_TRUE(log.Contains("A game object with key A in State machine Screen is null!"));
    EXPECT_TRUE(log.Contains("A game object with key B in State machine Screen is null!"));
    EXPECT_TRUE(panelB->ActiveSelf());
    EXPECT_EQ(journal, (Strings{"Exit A @A", "Enter B @A"}));
}

TEST_F(StateMashineTest, StateSetFromItsOwnEnteredListenerRunsAfterTheOuterSwitch) {
    Wake();
    StateMashine::State& c = machine->AddState("C");
    GameObject* panelC = &GameObject::Create("PanelC");
    panelC->SetActive(false);
    c.EnabledObjects.emplace_back(panelC);
    // The request for C comes while B is still being entered, so it waits until the switch to B is
    // done.
    auto chain = machine->StateByName("B")->EnteredState.AddListener([this] { machine->SetState("C"); });
    machine->SetState("B");
    // C was added without journal listeners, so entering it leaves no entry. The last entry reads
    // @B and not @A, which shows that the name had already changed when the waiting switch began.
    EXPECT_EQ(journal, (Strings{"Exit A @A", "Enter B @A", "Exit B @B"}));
    EXPECT_EQ(machine->CurrentStateName(), "C");
    EXPECT_FALSE(panelB->ActiveSelf());
    EXPECT_TRUE(panelC->ActiveSelf());
    EXPECT_TRUE(panelA->ActiveSelf());  // B's hidden panel comes back when B is left

    // Re-entering the current state from its own listener also finishes first, then runs once.
    int entries = 0;
    // Only the first entry asks for C again; without that condition each entry would ask for
    // another.
    auto again = c.EnteredState.AddListener([this, &entries] {
        if (++entries == 1) machine->SetState("C");
    });
    machine->SetState("C");
    // One entry comes from the call above and one from the request made inside it.
    EXPECT_EQ(entries, 2);
    EXPECT_EQ(machine->CurrentStateName(), "C");
}

TEST_F(StateMashineTest, RememberStateMachineGoesBackToTheRememberedState) {
    Wake();
    auto& remember = GameObject::Create("Remember").AddComponent<RememberStateMachine>();
    remember.stateMachine = Engine::Ref<StateMashine>(machine);
    // Stores A, the current state, so that the step back from B has a target.
    remember.SetLastState();
    machine->SetState("B");
    remember.SwitchToLastState();
    EXPECT_EQ(machine->CurrentStateName(), "A");
}
