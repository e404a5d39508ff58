/*
 * Loads a small screen from scene JSON and checks that a button click switches its state machine
 * and that states read from the file work in full. Two panels show which state is on, and a memo
 * component, wired through an event in the JSON, records the state that was left. A second test
 * gives the state map the wrong shape and expects a staging error.
 */
#include "game/Core/StateMachineSystem/SetStateButton.h"

#include <gtest/gtest.h>

#include "engine/Core/PlayerLoop.h"
#include "engine/Core/Scene.h"
#include "engine/Data/SceneFile.h"
#include "game/Core/RegisterTypes.h"
#include "game/Core/StateMachineSystem/RememberStateMachine.h"

using namespace Korvath::StateMachineSystem;
using Engine::GameObject;

namespace {
class SetStateButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PlayerLoop::Reset();
        // The JSON names its components by type, so the types are registered before a scene is
        // staged.
        Core::RegisterTypes();
        scene = &Engine::World::CreateScene("Level");
        Engine::World::SetActiveScene(*scene);
    }
    void TearDown() override { Engine::PlayerLoop::Reset(); }
    // Looks at root objects only and returns the first with the name, or null; the objects in
    // SCREEN are all roots.
    GameObject* Find(const std::string& name) {
        for (GameObject* root : scene->GetRootGameObjects())
            if (root->GetName() == name) return root;
        return nullptr;
    }
    Engine::Scene* scene = nullptr;
};

// The machine's states come from the scene file in file order, with their objects and event wiring
// resolved into the machine's own records.
constexpr const char* SCREEN = R"({"objects": [
    {"name": "PanelA"},
    {"name": "PanelB"},
    {"name": "Screen", "components": [{"type": "StateMashine", "_currentStateName": "A", "_statesByNames": {
        "A": {"EnabledObjects": [{"ref": "PanelA"}], "DisabledObjects": [{"ref": "PanelB"}],
              "ExitedState": [{"target": {"ref": "Memo"}, "method": "SetLastState"}]},
        "B": {"EnabledObjects": [{"ref": "PanelB"}], "DisabledObjects": [{"ref": "PanelA"}]}}}]},
    {"name": "Memo", "components": [{"type": "RememberStateMachine", "stateMachine": {"ref": "Screen"}}]}]})";

TEST_F(SetStateButtonTest, ClickSetsTheStateWhileEnabled) {
    // Screen and Memo refer to each other, so no order of the objects would let each reference
    // point to one already read. Errors are checked before Commit puts the objects into the scene.
    auto staged = Engine::SceneFile::StageJson(Engine::Json::parse(SCREEN), "Screen.json");
    ASSERT_TRUE(staged->Ok()) << staged->Errors().front();
    staged->Commit(*scene);
    auto* machine = Find("Screen")->GetComponent<StateMashine>();
    auto* memo = Find("Memo")->GetComponent<RememberStateMachine>();
    ASSERT_TRUE(machine && memo);
    EXPECT_EQ(machine->StateList(), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(Find("PanelA")->ActiveSelf());
    EXPECT_FALSE(Find("PanelB")->ActiveSelf());

    GameObject& buttonObject = GameObject::Create("To B");
    auto& button = buttonObject.AddComponent<Engine::Button>();
    auto& setter = buttonObject.AddComponent<SetStateButton>();
    setter.Init(button, *machine, "B");
    button.OnClick().Invoke();
    EXPECT_EQ(machine->CurrentStateName(), "B");
    EXPECT_FALSE(Find("PanelA")->ActiveSelf());
    EXPECT_TRUE(Find("PanelB")->ActiveSelf());
    // Leaving A told the memo, through the wired event, which state to go back to.
    EXPECT_EQ(memo->lastStateMachine, "A");

    // Puts the machine back in A, so that a click getting through the disabled setter would show
    // as a change to B.
    memo->SwitchToLastState();
    EXPECT_EQ(machine->CurrentStateName(), "A");
    setter.SetEnabled(false);
    button.OnClick().Invoke();
    EXPECT_EQ(machine->CurrentStateName(), "A");
    setter.SetEnabled(true);
    button.OnClick().Invoke();
    EXPECT_EQ(machine->CurrentStateName(), "B");
}

TEST_F(SetStateButtonTest, StateMapThatIsNoObjectIsAnErrorNamingTheField) {
    auto staged = Engine::SceneFile::StageJson(Engine::Json::parse(R"({"objects": [{"name": "Screen",
        "components": [{"type": "StateMashine", "_statesByNames": [1]}]}]})"),
                                               "Screen.json");
    // An array where a map of states is expected is caught at staging, before anything is
    // committed to the scene.
    ASSERT_FALSE(staged->Ok());
    EXPECT_NE(staged->Errors().front().find("_statesByNames"), std::string::npos);
}
}  // namespace
