/*
 * Plays dialogs through a hand-built window and checks the exact order of the events that come
 * out, along with the text, portrait and answer buttons on screen. SetUp builds the window and
 * connects it to the Dialoger, and the listeners write to one shared journal. MakeDialog and
 * MakeAnswer create assets that the fixture owns, linked to each other by reference. Take hands
 * over the journal and empties it, so an expectation covers only what happened since the previous
 * call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Data/Resources.h"
#include "engine/Render/ArtCache.h"
#include "engine/UI/UITypes.h"
#include "game/DialogSystem/Answer.h"
#include "game/DialogSystem/AnswerView.h"
#include "game/DialogSystem/Dialog.h"
#include "game/DialogSystem/DialogRelays.h"
#include "game/DialogSystem/Dialoger.h"
#include "game/DialogSystem/RegisterTypes.h"
#include "tests/game/View/ViewFixture.h"

namespace {
using namespace DialogSystem;

// A dialog window as the Dialoger template lays it out, with the shipped answer button template, and a
// journal of every event the window and the dialogs raise.
class DialogerTest : public ViewTest::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        Engine::RegisterUITypes();
        RegisterTypes();
        auto& host = Engine::GameObject::Create("Dialoger", &canvasObject->GetTransform());
        window = &Engine::GameObject::Create("Window", &host.GetTransform());
        // The window starts hidden, so a test that finds it active knows that StartDialog opened
        // it.
        window->SetActive(false);
        text = &Engine::GameObject::Create("Text", &window->GetTransform()).AddComponent<Engine::Text>();
        portrait =
            &Engine::GameObject::Create("Portrait", &window->GetTransform()).AddComponent<Engine::Image>();
        answers = &Engine::GameObject::Create("Answers", &window->GetTransform()).GetTransform();
        dialoger = &host.AddComponent<Dialoger>();
        // The component is already attached when its references are filled in, so it must not need
        // them before the first StartDialog.
        dialoger->_dialogWindow = Engine::Ref<Engine::Transform>(&window->GetTransform());
        dialoger->_characterImage = Engine::Ref<Engine::Image>(portrait);
        dialoger->_dialogTextPlace = Engine::Ref<Engine::Text>(text);
        dialoger->_answerContainer = Engine::Ref<Engine::Transform>(answers);
        dialoger->_answerPrefub = "Prefabs/UI/AnswerButton";
        links += dialoger->DialogStarted().AddListener([this](Dialog* d) {
            // The dialog can be null: one that ends inside its own start is reported this way, and
            // the journal then says none.
            journal.push_back("DialogStarted " + (d ? d->GetName() : std::string("none")));
        });
        links += dialoger->DialogEnded().AddListener([this] { journal.push_back("DialogEnded"); });
        links += dialoger->StoryChanged().AddListener(
            [this](std::string line) { journal.push_back("line " + line); });
        vera = Engine::ArtCache::LoadSprite("art/sprites/portraits/vera.png");
        lev = Engine::ArtCache::LoadSprite("art/sprites/portraits/lev.png");
    }
    // The links go first, because their listeners write to this fixture. The assets are freed only
    // after the scene is torn down, since components in it still refer to them.
    void TearDown() override {
        links.Clear();
        ViewTest::TearDown();
        owned.clear();
    }

public:
    // The members from here on are public because the case lambdas further down reach them through
    // a DialogerTest reference, which protected access would not allow from a derived test class.
    void Step() { Frame(); }
    Dialog& MakeDialog(const std::string& name, std::vector<Story> lines, std::vector<Answer*> offered = {}) {
        auto dialog = Engine::ScriptableObject::CreateInstance<Dialog>();
        dialog->SetName(name);
        dialog->_storys = std::move(lines);
        for (Answer* answer : offered) dialog->_answers.emplace_back(answer);
        links += dialog->StoryStarted.Add([this, name] { journal.push_back("StoryStarted " + name); });
        links += dialog->StoryEnded.Add([this, name] { journal.push_back("StoryEnded " + name); });
        // Moving the unique_ptr into owned leaves the dialog itself where it is, so this reference
        // holds until TearDown clears the list.
        Dialog& result = *dialog;
        owned.push_back(std::move(dialog));
        return result;
    }
    // next may be null, and choosing such an answer ends the dialog.
    Answer& MakeAnswer(const std::string& text, Dialog* next) {
        auto answer = Engine::ScriptableObject::CreateInstance<Answer>();
        answer->_text = text;
        answer->_nextDialog = Engine::Ref<Dialog>(next);
        Answer& result = *answer;
        owned.push_back(std::move(answer));
        return result;
    }
    // A button whose destruction has been requested can still be among the children, so it is
    // skipped and only the answers now on offer are returned, in child order.
    std::vector<AnswerView*> Views() const {
        std::vector<AnswerView*> views;
        for (const auto& child : answers->GetGameObject().Children())
            if (!child->IsDestroyRequested())
                if (auto* view = child->GetComponent<AnswerView>()) views.push_back(view);
        return views;
    }
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    Engine::GameObject* window = nullptr;
    Engine::Text* text = nullptr;
    Engine::Image* portrait = nullptr;
    Engine::Transform* answers = nullptr;
    Dialoger* dialoger = nullptr;
    std::shared_ptr<Engine::Sprite> vera, lev;
    std::vector<std::string> journal;
    Engine::ConnectionList links;
    std::vector<std::unique_ptr<Engine::ScriptableObject>> owned;
};

using Lines = std::vector<std::string>;

TEST_F(DialogerTest, ThreeLinesThenTheChosenAnswerBranchesAndTheOtherLinkEnds) {
    // An answer needs its next dialog and a dialog needs its answers, so the chain is built from
    // its far end.
    Dialog& toCamp = MakeDialog("ToCamp", {{"Off we go.", nullptr}});
    Dialog& stay = MakeDialog("Stay", {{"Look around.", nullptr}});
    Answer& go = MakeAnswer("To camp", &toCamp);
    Answer& wait = MakeAnswer("Stay", &stay);
    Dialog& end = MakeDialog("End", {{"One.", vera}, {"Two.", nullptr}, {"Three.", lev}}, {&go, &wait});

    dialoger->StartDialog(&end);
    // The dialog's own start and its first line come before the window's DialogStarted, which is
    // raised last.
    EXPECT_EQ(Take(), (Lines{"StoryStarted End", "line One.", "DialogStarted End"}));
    EXPECT_TRUE(window->ActiveSelf());
    EXPECT_EQ(portrait->GetSprite(), vera);
    EXPECT_EQ(portrait->GetColor(), Engine::Colors::White);

    dialoger->NextStory();
    EXPECT_EQ(text->GetText(), "Two.");
    EXPECT_EQ(portrait->GetSprite(), vera) << "a line without a picture keeps the speaker";
    dialoger->NextStory();
    EXPECT_EQ(portrait->GetSprite(), lev);
    EXPECT_EQ(Take(), (Lines{"line Two.", "line Three."}));

    dialoger->NextStory();
    EXPECT_EQ(Take(), (Lines{"StoryEnded End"})) << "answers on screen: the dialog's end, not the window's";
    EXPECT_TRUE(dialoger->ChosingAnswers());
    EXPECT_EQ(text->GetText(), "");
    ASSERT_EQ(Views().size(), 2u);
    EXPECT_EQ(Views()[0]->_answerText->GetText(), "To camp");
    EXPECT_EQ(Views()[1]->GetAnswer(), &wait);
    dialoger->NextStory();
    EXPECT_TRUE(Take().empty()) << "taps on the window change nothing while answers are offered";

    // The click travels from the button through its view to the answer and on to ToCamp. No
    // DialogEnded appears, because the window passes straight from one dialog to the next, and End
    // has already reported its own end.
    Views()[0]->_chooseButton->OnClick().Invoke();
    EXPECT_EQ(Take(), (Lines{"StoryStarted ToCamp", "line Off we go.", "DialogStarted ToCamp"}));
    Frame();
    EXPECT_TRUE(Views().empty()) << "the earlier answer buttons are destroyed";
    // Both answers are raised directly on the assets, without a button. A link left over from End
    // would start ToCamp or Stay again and show up in the journal.
    wait.Chosen().Invoke();
    go.Chosen().Invoke();
    EXPECT_TRUE(Take().empty()) << "the links of the earlier showing are gone";
    EXPECT_EQ(dialoger->CurrentDialog(), &toCamp);

    // ToCamp has one line and no answers, so this step ends the dialog and closes the window as
    // well.
    dialoger->NextStory();
    EXPECT_EQ(Take(), (Lines{"StoryEnded ToCamp", "DialogEnded"}));
    EXPECT_FALSE(window->ActiveSelf());
    EXPECT_FALSE(dialoger->InDialog());
}

TEST_F(DialogerTest, ADialogWithNothingEndsInsideItsStartAndReportsNoDialogLast) {
    Dialog& empty = MakeDialog("Empty", {});
    dialoger->StartDialog(&empty);
    // With no lines and no answers, StartDialog runs through to the end before it raises
    // DialogStarted. By then there is no current dialog left to pass, hence the none at the end.
    EXPECT_EQ(Take(), (Lines{"StoryStarted Empty", "StoryEnded Empty", "DialogEnded", "DialogStarted none"}));
    EXPECT_FALSE(window->ActiveSelf());
    EXPECT_EQ(portrait->GetColor(), Engine::Color(1, 1, 1, 1))
        << "no line was shown, so the image is untouched";
}

TEST_F(DialogerTest, APortraitNeverSetLeavesTheImageTransparent) {
    Dialog& plain = MakeDialog("Plain", {{"Hello.", nullptr}});
    dialoger->StartDialog(&plain);
    // Unlike the empty dialog above, this one did show a line, so the image was updated; with no
    // sprite ever set it becomes clear and not white.
    EXPECT_EQ(portrait->GetColor(), Engine::Colors::Clear);
}

// Each case guards a way the window could get stuck, double an action or read a dead object.
TEST_F(DialogerTest, FaultsThatWouldStallOrDoubleTheDialog) {
    // expected is compared with what is left in the journal when run returns, so a case calls Take
    // to drop the events of its own preparation.
    struct Case {
        const char* name;
        std::function<void(DialogerTest&)> run;
        Lines expected;
    };
    const std::vector<Case> cases = {
        {"an answer without a next dialog ends the dialog",
         [](DialogerTest& t) {
             Answer& bye = t.MakeAnswer("Bye", nullptr);
             Dialog& ask = t.MakeDialog("Ask", {{"Well?", nullptr}}, {&bye});
             t.dialoger->StartDialog(&ask);
             t.dialoger->NextStory();
             t.Take();
             bye.Chosen().Invoke();
         },
         {"DialogEnded"}},
        {"finishing with no current dialog does nothing",
         [](DialogerTest& t) {
             // No dialog has been started in this case, so both calls have to cope with there
             // being no current one.
             t.dialoger->FinishDialog();
             t.dialoger->NextStory();
         },
         {}},
        {"a dialog replaced on its lines still ends for those who wait on it",
         [](DialogerTest& t) {
             // First is replaced with its line b still unread. Its StoryEnded must be raised all
             // the same, but not DialogEnded, since the window stays in use.
             Dialog& first = t.MakeDialog("First", {{"a", nullptr}, {"b", nullptr}});
             Dialog& second = t.MakeDialog("Second", {{"c", nullptr}});
             t.dialoger->StartDialog(&first);
             t.Take();
             t.dialoger->StartDialog(&second);
         },
         {"StoryEnded First", "StoryStarted Second", "line c", "DialogStarted Second"}},
        {"the same dialog shown twice starts its answer's next dialog once",
         [](DialogerTest& t) {
             Dialog& next = t.MakeDialog("Next", {{"n", nullptr}});
             Answer& yes = t.MakeAnswer("Yes", &next);
             Dialog& ask = t.MakeDialog("Ask", {{"?", nullptr}}, {&yes});
             // If the first showing left its link on the answer, two links would be in place after
             // the second, and one choice would start Next twice.
             for (int i = 0; i < 2; ++i) {
                 t.dialoger->StartDialog(&ask);
                 t.dialoger->NextStory();
             }
             t.Take();
             yes.Chosen().Invoke();
         },
         {"StoryStarted Next", "line n", "DialogStarted Next"}},
        {"answer buttons hidden and shown again still answer",
         [](DialogerTest& t) {
             Dialog& next = t.MakeDialog("Next", {{"n", nullptr}});
             Answer& yes = t.MakeAnswer("Yes", &next);
             Dialog& ask = t.MakeDialog("Ask", {{"?", nullptr}}, {&yes});
             t.dialoger->StartDialog(&ask);
             t.dialoger->NextStory();
             // Hiding the window also deactivates the buttons below it. Whatever links a button to
             // its answer has to survive that or be made again when the window returns.
             t.window->SetActive(false);
             t.window->SetActive(true);
             t.Take();
             t.Views().at(0)->_chooseButton->OnClick().Invoke();
         },
         {"StoryStarted Next", "line n", "DialogStarted Next"}},
        {"a window destroyed while offering answers leaves the answer harmless",
         [](DialogerTest& t) {
             Answer& yes = t.MakeAnswer("Yes", &t.MakeDialog("Next", {{"n", nullptr}}));
             Dialog& ask = t.MakeDialog("Ask", {{"?", nullptr}}, {&yes});
             t.dialoger->StartDialog(&ask);
             t.dialoger->NextStory();
             t.Take();
             // The answer outlives the window that listened to it. Step lets the destruction
             // finish before Chosen is raised, so a link still in place would reach a dead
             // Dialoger.
             Engine::Destroy(t.dialoger->GetGameObject());
             t.Step();
             yes.Chosen().Invoke();
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework has already run SetUp once, so each round tears down first and then
        // builds a new fixture. The framework's own TearDown then pairs with the last SetUp.
        TearDown();
        SetUp();
        c.run(*this);
        EXPECT_EQ(Take(), c.expected);
    }
}

TEST_F(DialogerTest, RelaysFollowTheSharedDialogAndAnswerOnlyWhileEnabled) {
    Dialog& next = MakeDialog("Next", {{"n", nullptr}});
    Answer& yes = MakeAnswer("Yes", &next);
    Dialog& ask = MakeDialog("Ask", {{"?", nullptr}}, {&yes});
    auto& relays = Engine::GameObject::Create("Relays");
    auto& dialogEvent = relays.AddComponent<DialogEvent>();
    dialogEvent._dialog = Engine::Ref<Dialog>(&ask);
    auto& answerEvent = relays.AddComponent<AnswerEvent>();
    answerEvent._answer = Engine::Ref<Answer>(&yes);
    // The references were filled in after the components joined an active object. Switching it off
    // and on lets the relays subscribe again, now with a dialog and an answer to follow.
    relays.SetActive(false);
    relays.SetActive(true);
    links += dialogEvent._dialogStarted.AddListener([this] { journal.push_back("relay started"); });
    links += dialogEvent._dialogEnded.AddListener([this] { journal.push_back("relay ended"); });
    links += answerEvent._chosen.AddListener([this] { journal.push_back("relay chosen"); });

    auto& container = relays.AddComponent<DialogContainer>();
    container._dialog = Engine::Ref<Dialog>(&ask);
    container._dialoger = Engine::Ref<Dialoger>(dialoger);
    container.Show();
    dialoger->NextStory();
    yes.Chosen().Invoke();
    // Listeners on a shared event appear in the order they were added. The journal's own note on
    // Ask comes before the relay's, and the relay on Yes comes before the Dialoger, which links to
    // that answer only after Show.
    EXPECT_EQ(Take(),
              (Lines{"StoryStarted Ask", "relay started", "line ?", "DialogStarted Ask", "StoryEnded Ask",
                     "relay ended", "relay chosen", "StoryStarted Next", "line n", "DialogStarted Next"}));
    // Ask now runs again without its relay lines. Next was still on its line, so replacing it
    // raises StoryEnded Next first.
    relays.SetActive(false);
    dialoger->StartDialog(&ask);
    EXPECT_EQ(Take(), (Lines{"StoryEnded Next", "StoryStarted Ask", "line ?", "DialogStarted Ask"}));
}

TEST_F(DialogerTest, ShippedDialogsSpeakThePlayersLanguage) {
    auto* end = Engine::Resources::Load<Dialog>("Dialogs/Dlg_Dig_End");
    ASSERT_NE(end, nullptr);
    // The locale is chosen before StartDialog because the line's text is put on screen during that
    // call. These strings must match the shipped data, so a new wording there has to be repeated
    // here.
    Engine::LocalizationSettings::SetSelectedLocale("ru");
    dialoger->StartDialog(end);
    EXPECT_EQ(text->GetText(), "Здесь всё раскопано. В лагерь?");
    EXPECT_NE(portrait->GetSprite(), nullptr);
    // A single step reaches the answers, so the shipped dialog must have exactly one line.
    dialoger->NextStory();
    ASSERT_EQ(Views().size(), 2u);
    EXPECT_EQ(Views()[0]->_answerText->GetText(), "В лагерь");
    EXPECT_EQ(Views()[1]->_answerText->GetText(), "Ещё осмотрюсь");
    for (const Engine::Ref<Answer>& answer : end->Answers()) EXPECT_NE(answer->NextDialog(), nullptr);
    Engine::Resources::UnloadAll();
}
}  // namespace
