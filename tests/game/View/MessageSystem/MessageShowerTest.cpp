/*
 * Plays short scripts of posts, skips and waits against the message pop-up, then checks which
 * messages appeared and in what order, how many clicks each received and how many are still
 * queued. Play reads the shown titles from the log and turns them back into the holders' letters.
 * The holders outlive a scene load but the pop-up does not, so it is looked up anew whenever it is
 * needed. The loaded tutorial step is static and shared between tests, so it is saved before and
 * restored after.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Data/SceneFile.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Core/GameLoader/GameLoader.h"
#include "game/Setup/GameSetup.h"
#include "game/View/MessageSystem/MessageContainer.h"
#include "game/View/MessageSystem/MessageShower.h"
#include "game/View/MessageSystem/SkipMessageButton.h"
#include "tests/game/View/ViewFixture.h"

namespace {
using namespace MessageSystem;
using Korvath::GameLoader;

// The shipped pop-up (its animator included) under the canvas, and three message holders kept across
// scene loads: A "too hard" and B "crushed" obey the tutorial gate, C "backpack full" ignores it.
class MessageShowerTest : public ViewTest::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        Game::RegisterAllTypes();
        Engine::SceneManager::Reset();
        previousStep = GameLoader::LoadedStep;
        Engine::GameObject* popup =
            Engine::Templates::Instantiate("Prefabs/UI/MessageShower", &canvasObject->GetTransform());
        ASSERT_NE(popup, nullptr);
        // Only the first element spells out std::pair; it fixes the element type of the list for
        // the other two.
        for (auto [letter, key] : {std::pair{"A", "too_hard"}, {"B", "crushed"}, {"C", "backpack_full"}}) {
            auto& holder = Engine::GameObject::Create(std::string("Holder ") + letter);
            holder.DontDestroyOnLoad();
            auto& container = holder.AddComponent<MessageContainer>();
            container._message.titleKey.SetReference("messages", std::string(key) + ".title");
            container._message.IgnoreTutorial = std::string(letter) == "C";
            // The letter is captured by value. It points to a string literal, so it stays valid
            // for as long as the connection does.
            links += container._message.ClickedEvent().AddListener([this, letter] { ++clicks[letter]; });
            containers[letter] = &container;
            // Titles are the way back from a log line to a letter, so the three localized titles
            // have to differ.
            titles[container._message.Title()] = letter;
        }
    }
    void TearDown() override {
        // The connections go first, so that no click can reach the counters while the holders and
        // the scene are taken down.
        links.Clear();
        containers.clear();
        titles.clear();
        clicks.clear();
        GameLoader::LoadedStep = previousStep;
        Engine::SceneManager::Reset();
        ViewTest::TearDown();
    }

    // The argument includes inactive objects. Without it the "show" step could not find the pop-up
    // that "hide" had switched off.
    static MessageShower* Shower() { return Engine::FindObjectOfType<MessageShower>(true); }

    // Runs the steps: a letter posts its message; "skip" presses the pop-up; "wait" lets 0.5 s pass; "hide"
    // and "show" switch the pop-up's object off and on; "drop B" destroys B's holder; "scene" loads Hub.
    std::string Play(const std::string& steps) {
        // The capture opens before the first step, so only messages shown during this call are
        // counted.
        Engine::LogCapture log;
        std::istringstream in(steps);
        for (std::string step; in >> step;) {
            if (step == "skip") {
                if (MessageShower* shower = Shower())
                    shower->GetComponent<SkipMessageButton>()->Button()->OnClick().Invoke();
            } else if (step == "wait") {
                Run(0.5);
            } else if (step == "hide" || step == "show") {
                Shower()->GetGameObject().SetActive(step == "show");
                Frame();
            } else if (step == "drop") {
                in >> step;
                // The map keeps its pointer to the destroyed holder, so a script must not post or
                // drop that letter again.
                Engine::Destroy(containers.at(step)->GetGameObject());
                Frame();
            } else if (step == "scene") {
                EXPECT_TRUE(Engine::SceneManager::LoadScene("Hub"));
                Frame();
            } else {
                // Any other word is taken as a holder's letter, and a mistyped step throws here
                // instead of being skipped.
                containers.at(step)->Show();
                Frame();
            }
        }
        std::string shown;
        for (const auto& line : log.Lines()) {
            auto open = line.text.find("Message '");
            if (open == std::string::npos || line.text.find("' shown") == std::string::npos) continue;
            // The opening part is 9 characters long. For "Message 'Too hard!' shown" the closing
            // quote is at 18, so the title starts at 9 and has 18 - 0 - 9 = 9 characters.
            std::string title = line.text.substr(open + 9, line.text.find("' shown") - open - 9);
            shown += (shown.empty() ? "" : " ") + titles.at(title);
        }
        return shown;
    }

    std::map<std::string, MessageContainer*> containers;
    std::map<std::string, std::string> titles;
    std::map<std::string, int> clicks;
    Engine::ConnectionList links;
    GameLoader::Step previousStep = GameLoader::Step::None;
};

TEST_F(MessageShowerTest, SequencesShowEveryMessageInOrderWithNoneLostOrDoubled) {
    using Step = GameLoader::Step;
    struct Case {
        const char* name;
        Step gate;
        Step loaded;
        const char* steps;
        const char* shown;
        std::map<std::string, int> clicks;
        // The expected queue count includes the message on screen. After "A B C skip hide show
        // wait wait", B is showing and C is waiting, which gives 2. In the closed-gate case A is
        // refused outright and never queued, so 0 remain.
        int left;
    };
    const std::vector<Case> cases = {
        {"three in a row, each after the previous hide",
         Step::None,
         Step::None,
         "A B C skip wait skip wait skip wait",
         "A B C",
         {{"A", 1}, {"B", 1}, {"C", 1}},
         0},
        {"the same message posted twice while queued is kept once",
         Step::None,
         Step::None,
         "A A wait skip wait skip wait",
         "A",
         {{"A", 1}},
         0},
        {"gate closed: a refused message leaves the queue waiting",
         Step::Completed,
         Step::FirstSceneCompleted,
         "C A skip wait",
         "C",
         {{"C", 1}},
         0},
        {"gate open: both shown",
         Step::Completed,
         Step::Completed,
         "A C skip wait skip wait",
         "A C",
         {{"A", 1}, {"C", 1}},
         0},
        {"a double skip acts once",
         Step::None,
         Step::None,
         "A B skip skip wait skip wait",
         "A B",
         {{"A", 1}, {"B", 1}},
         0},
        {"hidden mid-hide, the queue still advances and no late end removes the next",
         Step::None,
         Step::None,
         "A B C skip hide show wait wait",
         "A B",
         {{"A", 1}},
         2},
        {"hidden while shown, shown again on return",
         Step::None,
         Step::None,
         "A wait hide show skip wait",
         "A A",
         {{"A", 1}},
         0},
        {"a holder destroyed while queued is passed over",
         Step::None,
         Step::None,
         "A B C drop B skip wait",
         "A C",
         {{"A", 1}},
         1},
        {"a scene change ends the queue; kept holders post to the new pop-up",
         Step::None,
         Step::None,
         "A B scene B skip wait",
         "A B",
         {{"B", 1}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh scene. Tearing down first pairs with the framework's own SetUp,
        // and the last SetUp pairs with its final TearDown.
        TearDown();
        SetUp();
        // Both sides of the gate are set after SetUp, since it builds a new pop-up, and before the
        // first message is posted.
        GameLoader::LoadedStep = c.loaded;
        Shower()->_minTutorialStepToWork = c.gate;
        EXPECT_EQ(Play(c.steps), c.shown);
        EXPECT_EQ(clicks, c.clicks);
        ASSERT_NE(Shower(), nullptr);
        EXPECT_EQ(Shower()->QueueCount(), c.left);
    }
}

TEST_F(MessageShowerTest, TheHeadShowsItsTextsAndPictureAndHidesOnItsOwnAfterAWhile) {
    MessageShower* shower = Shower();
    containers["A"]->_message.descriptionKey.SetReference("messages", "too_hard.desc");
    EXPECT_EQ(Play("A"), "A");
    EXPECT_EQ(shower->_titleCaption->GetText(), "Too hard!");
    EXPECT_EQ(shower->_descriptionCaption->GetText(), "Switch tools or upgrade.");
    EXPECT_EQ(shower->_imagePlace->GetColor(), Engine::Colors::Clear) << "no picture, no white square";
    // Compares addresses: the pop-up works with the holder's own message, not a copy of it.
    EXPECT_EQ(shower->CurrenctMessage(), &containers["A"]->_message);
    // Nothing presses the pop-up in these 5 s, so an empty queue can only come from its timed
    // hide, which must not count as a click.
    Run(5);
    EXPECT_EQ(shower->QueueCount(), 0) << "the pop-up's own hide ends it";
    EXPECT_EQ(clicks["A"], 0) << "only a skip calls the message's click";
}
}  // namespace
