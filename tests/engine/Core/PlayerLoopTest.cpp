#include <gmock/gmock.h>

#include <functional>

#include "engine/Core/GameObject.h"
#include "engine/Core/PlayerLoop.h"
#include "tests/engine/Core/CoreFixture.h"

namespace {
using namespace Engine;
using ::testing::ElementsAre;

// Notes its Start in the journal, then runs what the case gives it.
class Starter : public Component {
public:
    Starter(std::vector<std::string>& journal, std::string name)
        : _journal(journal), _name(std::move(name)) {}
    std::function<void()> onStart;

protected:
    void Start() override {
        _journal.push_back(_name);
        if (onStart) onStart();
    }

private:
    std::vector<std::string>& _journal;
    std::string _name;
};

class StartQueueTest : public EngineTest::CoreTest {
protected:
    Starter& Add(const std::string& name) {
        return GameObject::Create(name).AddComponent<Starter>(journal, name);
    }
    std::vector<std::string> journal;
};

TEST_F(StartQueueTest, StartsFollowTheLastEnableAndSkipWhatIsOffAtTheFrame) {
    Starter& a = Add("a");
    Starter& b = Add("b");
    Starter& c = Add("c");
    Add("d");
    b.SetEnabled(false);
    b.SetEnabled(true);  // b now comes last
    c.SetEnabled(false);
    c.SetEnabled(true);
    c.SetEnabled(false);  // c is off at the frame
    a.GetGameObject().SetActive(false);
    a.GetGameObject().SetActive(true);  // a too, after b
    Frame();
    EXPECT_THAT(journal, ElementsAre("d", "b", "a"));
    c.SetEnabled(true);
    Frame();
    Frame();
    EXPECT_THAT(journal, ElementsAre("d", "b", "a", "c"))
        << "a start waits for its next frame, and comes once";
}

TEST_F(StartQueueTest, WhatAStartSwitchesOnStartsInTheSameFrameAndWhatItSwitchesOffDoesNot) {
    Starter& a = Add("a");
    Starter& b = Add("b");
    Add("c");
    a.onStart = [&] {
        Add("late");
        b.SetEnabled(false);
    };
    Frame();
    EXPECT_THAT(journal, ElementsAre("a", "c", "late"));
    b.SetEnabled(true);
    Frame();
    EXPECT_THAT(journal, ElementsAre("a", "c", "late", "b"));
}

// Quitting from a Start frees every object at once, the components still waiting for their Start included.
TEST_F(StartQueueTest, AStartThatQuitsLeavesTheFreedComponentsAlone) {
    Add("a").onStart = [] { PlayerLoop::Quit(); };
    for (int i = 0; i < 3; ++i) Add("waiting");
    Frame();
    EXPECT_THAT(journal, ElementsAre("a"));
    EXPECT_FALSE(PlayerLoop::IsPlaying());
}
}  // namespace
