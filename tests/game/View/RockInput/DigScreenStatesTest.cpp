/*
 * Stages small JSON scenes and checks which errors the loader reports about the dig screen's state
 * machine. Scene combines an input object with a screen object, and Machine supplies the states
 * with the calls made on entering them. One parameterized test takes every case: the wired one
 * must load cleanly, and each of the others must give exactly one error with the expected text.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/Core/PlayerLoop.h"
#include "engine/Data/Resources.h"
#include "engine/Data/SceneFile.h"
#include "game/Setup/GameSetup.h"

// A dig screen's states must exist and switch the dig input, else the loop stalls in play without an error;
// loading such a scene fails, naming the file, the object and the field.
namespace {
struct Case {
    const char* name;
    const char* states;  // the StateMashine's component, or "" for none
    const char* error;   // a part of the one error expected, or "" for none
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in place
// of its raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// With empty states the machine and its comma are both left out, so the JSON stays valid and the
// screen holds just the level component.
std::string Scene(const Case& c) {
    std::string machine = *c.states != '\0' ? std::string(c.states) + ", " : "";
    return std::string(
               R"({"objects": [{"name": "Input", "components": [{"type": "SelectedCollectableItemInput"}]},
        {"name": "Screen", "components": [)") +
           machine + R"({"type": "GameLevelStateMachine"}]}]})";
}

constexpr const char* ON = R"([{"target": {"ref": "Input", "component": "SelectedCollectableItemInput"},
    "method": "SetEnabled", "argument": true}])";
constexpr const char* OFF = R"([{"target": {"ref": "Input", "component": "SelectedCollectableItemInput"},
    "method": "SetEnabled", "argument": false}])";

// Each argument is a JSON array of calls to make on entering that state, such as ON, OFF or "[]"
// for none.
std::string Machine(const std::string& search, const std::string& stone, const std::string& item) {
    return R"({"type": "StateMashine", "_currentStateName": "SearchItem", "_statesByNames": {)"
           R"("SearchItem": {"EnteredState": )" +
           search + R"(}, "StoneSelected": {"EnteredState": )" + stone +
           R"(}, "ItemSelected": {"EnteredState": )" + item + "}}}";
}

class DigScreenStates : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        Engine::PlayerLoop::Reset();
        // The scenes name components by type, so the types are registered before a scene is
        // staged.
        Game::RegisterAllTypes();
    }
    void TearDown() override {
        Engine::PlayerLoop::Reset();
        Engine::Resources::UnloadAll();
    }
};

// Case keeps bare pointers into these strings, so they are constants at namespace scope that last
// as long as the tests.
const std::string GOOD = Machine(OFF, ON, ON);
const std::string STONE_OFF = Machine(OFF, OFF, ON);
// An empty call list differs from OFF: the search state has to switch the input off explicitly.
const std::string SEARCH_SILENT = Machine("[]", ON, ON);
// Written out by hand because Machine always includes all three states, and this one must lack
// "ItemSelected".
const std::string NO_ITEM = R"({"type": "StateMashine", "_statesByNames": {"SearchItem": {"EnteredState": )" +
                            std::string(OFF) + R"(}, "StoneSelected": {"EnteredState": )" + ON + "}}}";

TEST_P(DigScreenStates, LoadsOnlyWhenTheStatesSwitchTheInput) {
    const Case& c = GetParam();
    auto staged = Engine::SceneFile::StageJson(Engine::Json::parse(Scene(c)), "Dig.json");
    if (*c.error == '\0') {
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty error list.
        EXPECT_TRUE(staged->Ok()) << staged->Errors().front();
        return;
    }
    // An assertion, because front() below needs an element; exactly one also rules out follow-on
    // errors from the same mistake.
    ASSERT_EQ(staged->Errors().size(), 1u);
    const std::string& error = staged->Errors().front();
    EXPECT_NE(error.find("Dig.json, object 'Screen'"), std::string::npos) << error;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
}

// The lambda turns each case's name into the test's suffix, so names have to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Screens, DigScreenStates,
    ::testing::Values(
        Case{"Wired", GOOD.c_str(), ""},
        Case{"NoMachine", "", "GameLevelStateMachine.searchItem': no StateMashine"},
        Case{"NoItemState", NO_ITEM.c_str(),
             "GameLevelStateMachine.itemSelected': the StateMashine has no state"},
        Case{"StoneStateLeavesTheInputOff", STONE_OFF.c_str(),
             "stoneSelected': state 'StoneSelected' does not switch a SelectedCollectableItemInput on"},
        Case{"SearchStateLeavesTheInputOn", SEARCH_SILENT.c_str(),
             "searchItem': state 'SearchItem' does not switch a SelectedCollectableItemInput off"}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace
