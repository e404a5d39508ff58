/*
 * Exercises the context menu from its shipped template: records go in through Show, one entry is
 * made for each, and a press on an entry hides the menu before the record's Clicked event is sent.
 * Captions are read back from the entries, so localization and argument filling are tested as the
 * player sees them. Old entries are removed over a frame, which is why the tests step the clock
 * before they count children or expect an empty list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Data/SceneFile.h"
#include "game/Setup/GameSetup.h"
#include "game/View/UI/Dropdown/DropdownMenu.h"
#include "tests/game/View/ViewFixture.h"

namespace {
using namespace Korvath::UI::Dropdown;

// The shipped menu template on the canvas, hidden.
class DropdownMenuTest : public ViewTest::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        Game::RegisterAllTypes();
        Engine::GameObject* made =
            Engine::Templates::Instantiate("Prefabs/UI/DropdownMenu", &canvasObject->GetTransform());
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use menu without checking it.
        ASSERT_NE(made, nullptr);
        menu = made->GetComponent<DropdownMenu>();
        ASSERT_NE(menu, nullptr);
    }

    // With localized set, the text is a key into the string table; otherwise it is shown as
    // written, apart from placeholders that have an argument.
    static DropdownMenuElementData Entry(std::string name, std::string text, bool localized = false,
                                         std::vector<Engine::FormatArg> arguments = {}) {
        DropdownMenuElementData data;
        data.SystemName = std::move(name);
        data.ViewText = std::move(text);
        data.UseLocalization = localized;
        data.ViewTextArguments = std::move(arguments);
        return data;
    }
    std::vector<std::string> Captions() const {
        std::vector<std::string> captions;
        for (const auto& entry : menu->Elements())
            if (entry) captions.push_back(entry->_caption->GetText());
        return captions;
    }
    // Presses a button by a tap at its centre on the screen.
    void TapOn(Engine::Button& button) {
        // The frame lets the layout place the entries first; corners read earlier could belong to
        // their old positions.
        Frame();
        auto corners = Engine::RectTransform::Ensure(button.GetGameObject()).GetWorldCorners();
        // Corners 0 and 2 lie opposite each other, so their average is the centre of the
        // rectangle.
        Tap(glm::vec2((corners[0] + corners[2]) * 0.5f));
    }

    DropdownMenu* menu = nullptr;
};

TEST_F(DropdownMenuTest, ShowMakesOneEntryPerRecordInOrderAtThePlace) {
    // The records differ in how the text is made: a key with an argument, plain text, a
    // placeholder with no argument, which stays as it is, a placeholder filled with 5 without
    // localization, and a key alone.
    std::vector<DropdownMenuElementData> datas = {
        Entry("sell", "sell_for", true, {1234}),
        Entry("plain", "Just text"),
        Entry("empty arguments", "{0} stays", false, {}),
        Entry("one argument", "{0} fossils", false, {5}),
        Entry("drop", "drop", true),
    };
    datas[1].Interacteble = false;
    datas[4].Color = Engine::Color(1, 0.5f, 0.5f, 1);
    menu->Show(datas, {270, 600, 0});
    EXPECT_TRUE(menu->GetGameObject().ActiveSelf());
    EXPECT_EQ(Captions(),
              (std::vector<std::string>{"Sell for 1234", "Just text", "{0} stays", "5 fossils", "Drop"}));
    ASSERT_EQ(menu->Elements().size(), 5u);
    EXPECT_EQ(menu->Elements()[0]->Data().SystemName, "sell");
    EXPECT_FALSE(menu->Elements()[1]->_button->GetInteractable());
    EXPECT_TRUE(menu->Elements()[0]->_button->GetInteractable());
    EXPECT_EQ(menu->Elements()[4]->_image->GetColor(), Engine::Color(1, 0.5f, 0.5f, 1));
    EXPECT_EQ(menu->_content->GetPosition(), glm::vec3(270, 600, 0));
    Frame();
    EXPECT_EQ(menu->_content->GetPosition(), glm::vec3(270, 600, 0)) << "the layout keeps the place";

    // The captions follow the language.
    ASSERT_TRUE(Engine::LocalizationSettings::SetSelectedLocale("ru"));
    // The menu is not shown again in between, so the live entry has updated its own caption, with
    // the argument 1234 kept.
    EXPECT_EQ(Captions()[0], "Продать за 1234");
}

TEST_F(DropdownMenuTest, ShowingAShownMenuKeepsOneSetOfEntries) {
    std::vector<DropdownMenuElementData> first = {Entry("a", "A"), Entry("b", "B")};
    std::vector<DropdownMenuElementData> second = {Entry("c", "C")};
    Engine::LogCapture log;
    menu->Show(first, {270, 600, 0});
    menu->Show(second, {270, 600, 0});
    // The entry of the second Show is counted after a frame, when those of the first have left the
    // content. Without that step the child count could still include them.
    Frame();
    EXPECT_EQ(Captions(), std::vector<std::string>{"C"});
    EXPECT_EQ(menu->_content->ChildCount(), 1);
    // This message comes from an entry that wakes before it has its record, so its absence shows
    // that Show hands over the data first.
    EXPECT_FALSE(log.Contains("need initialize before use!"));

    // Hidden and shown again: only the new entries.
    menu->Hide();
    EXPECT_FALSE(menu->GetGameObject().ActiveSelf());
    menu->Show(first, {270, 600, 0});
    Frame();
    EXPECT_EQ(Captions(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(menu->_content->ChildCount(), 2);
}

TEST_F(DropdownMenuTest, PressingAnEntryHidesTheMenuThenTellsItsRecordWithTheLiveEntry) {
    std::vector<DropdownMenuElementData> datas = {Entry("sell", "Sell"), Entry("drop", "Drop")};
    std::vector<std::string> heard;
    // The listener runs inside the press. It reads the menu's state and the entry's caption there,
    // which pins the order: hide, then notify, then remove the entries.
    auto sold = datas[0].Clicked->AddListener([&](DropdownMenuElement* entry) {
        heard.push_back(entry->Data().SystemName +
                        (menu->GetGameObject().ActiveSelf() ? " shown" : " hidden"));
        EXPECT_EQ(entry->_caption->GetText(), "Sell") << "the entry is still alive";
    });
    auto dropped = datas[1].Clicked->AddListener([&](DropdownMenuElement*) { heard.push_back("drop"); });
    menu->Show(datas, {540, 900, 0});
    TapOn(*menu->Elements()[0]->_button);
    EXPECT_EQ(heard, std::vector<std::string>{"sell hidden"});
    Frame();
    EXPECT_TRUE(menu->Elements().empty());

    // The background hides it and tells no record.
    heard.clear();
    // The listeners on both records are still connected, so an empty list after the tap means that
    // the background sent no event.
    menu->Show(datas, {540, 900, 0});
    TapOn(*menu->_background);
    EXPECT_FALSE(menu->GetGameObject().ActiveSelf());
    EXPECT_TRUE(heard.empty());
}

TEST_F(DropdownMenuTest, AnEntryWokenWithoutItsRecordRemovesItself) {
    Engine::LogCapture log;
    Engine::GameObject* entry =
        Engine::Templates::Instantiate("Prefabs/UI/DropdownMenuElement", &canvasObject->GetTransform());
    ASSERT_NE(entry, nullptr);
    // The template comes inactive, and waking it by hand skips the step in which the menu would
    // give it a record.
    entry->SetActive(true);
    EXPECT_TRUE(log.Contains("DropdownMenuElement(Clone) need initialize before use!"));
    // The reference tracks the object and turns false once it is destroyed, which a plain pointer
    // could not show.
    Engine::Ref<Engine::GameObject> gone(entry);
    Frame();
    EXPECT_FALSE(gone);
}
}  // namespace
