/*
 * Builds fossil labels in a bare scene and compares the text they write with what the English
 * tables and a made-up kind should give. Labels are first driven by hand, `Init` and then
 * `UpdateLabel`, and later through a panel that passes one kind on to its labels. The last test
 * goes one step further back and puts a fossil into a holder, from which the panel and the sell
 * caption take their text. Log captures run beside several checks, since a lookup that fails shows
 * up both as fallback text and as a log entry.
 */
#include <memory>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Data/Resources.h"
#include "engine/Platform/LocalizeStringEvent.h"
#include "engine/UI/Text.h"
#include "game/Core/StoneGeneration/RockItems.h"
#include "game/Setup/GameSetup.h"
#include "game/View/Fossil/CleanedFossilInfo.h"
#include "game/View/Fossil/FossilStatsLabels.h"
#include "game/View/Fossil/SellFossilLabel.h"
#include "tests/game/View/LocalizedContent.h"
#include "tests/libs/QuovarExtentions/SceneSupport.h"

namespace {
using namespace View::Fossil;
using Core::Fossil::FossilRarity;
using Core::Fossil::FossilStats;

// A pure red rarity named "Rare" and a fossil kind that earns 90 an hour and sells for 25, on the English
// tables of data/.
class FossilLabelsTest : public QuovarTest::SceneTest {
protected:
    // The rarity has to exist before `Kind` runs, because `Kind` links the stats to it by pointer.
    void SetUp() override {
        SceneTest::SetUp();
        Game::RegisterAllTypes();
        ViewTest::UseEnglishContent();
        rarity = Engine::ScriptableObject::CreateInstance<FossilRarity>();
        rarity->SetName("Rare");
        // The alpha of 0.5 is there to be ignored: the expected tag is #FF0000, and an alpha that
        // slipped through would add two more digits.
        QuovarTest::SetEditorFields(*rarity, {{"_color", {1, 0, 0, 0.5}}});
        stats = Engine::ScriptableObject::CreateInstance<FossilStats>();
        Kind("fossil.ammonite.name", "fossil.ammonite.desc");
    }
    // Loaded resources and the selected locale are global state. One test switches to Russian, so
    // without the reset the next one could start in the wrong language.
    void TearDown() override {
        SceneTest::TearDown();
        Engine::Resources::UnloadAll();
        Engine::LocalizationSettings::Reset();
    }
    // Rewrites the same stats object, so a test may call it again to change the keys while labels
    // and pointers stay valid. The profit, price and rarity link are set anew to the same values.
    void Kind(const std::string& name, const std::string& description) {
        QuovarTest::SetEditorFields(*stats,
                                    {{"museumProfitPerHour", 90},
                                     {"soldCost", 25},
                                     {"viewName", name},
                                     {"viewDescription", description},
                                     {"fossilRarity", {{"ref", "rarity"}}}},
                                    {{"rarity", rarity.get()}});
    }
    // A label of type T on a new object whose text holds `text`, with its fields.
    template <class T>
    T& Label(const std::string& text, Engine::Json fields = Engine::Json::object()) {
        // The text goes in before the label component is added, so a label that takes its format
        // from the text finds it there at `Init`. `fields` is a copy, so adding the "label" link
        // leaves the caller's JSON alone.
        auto& object = Engine::GameObject::Create("label");
        auto& textComponent = object.AddComponent<Engine::Text>();
        textComponent.SetText(text);
        auto& label = object.AddComponent<T>();
        fields["label"] = {{"ref", "text"}};
        QuovarTest::SetEditorFields(label, fields, {{"text", &textComponent}});
        return label;
    }
    // Reads through the base class, so one helper serves the different label types.
    static std::string Shown(const FossilStatsLabel& label) { return label.Text(); }

    // Owned by the fixture, which outlives `TearDown`, so labels in the scene can point at both
    // until the scene is gone.
    std::unique_ptr<FossilRarity> rarity;
    std::unique_ptr<FossilStats> stats;
};

TEST_F(FossilLabelsTest, EachLabelShowsItsPartOfTheKind) {
    const std::string colored = "<color=#{0}>{1}</color>";
    // The base pointer lets labels of different types share one table and one loop.
    struct Case {
        const char* name;
        FossilStatsLabel* label;
        const char* text;
    };
    // In the coloured format {0} takes the hex colour and {1} the word, so red (1, 0, 0) and
    // "Ammonite" give <color=#FF0000>Ammonite</color>. The profit is stored per hour and shown per
    // minute: 90 / 60 = 1.5, written with a point. The price of 25 is shown as it is.
    const Case cases[] = {
        {"name", &Label<CleanedFossilName>("", {{"nameLocalizedStringTable", "fossils"}}), "Ammonite"},
        {"name in the rarity colour, alpha left out",
         &Label<CleanedFossilNameWithRarity>(colored, {{"nameLocalizedStringTable", "fossils"}}),
         "<color=#FF0000>Ammonite</color>"},
        {"rarity", &Label<CleanedFossilRarity>(colored, {{"rarityLocalizedStringTable", "rarities"}}),
         "<color=#FF0000>Rare</color>"},
        {"description",
         &Label<CleanedFossilDescription>("", {{"_descriptionLocalizedStringTable", "fossils"}}),
         "A spiral shell."},
        {"profit per minute, invariant culture",
         &Label<CleanedFossilProfit>(
             "", {{"profitLocalizedString",
                   {{"TableReference", "ui"}, {"TableEntryReference", "profit_per_min"}}}}),
         "In museum: 1.5/min"},
        {"sell price",
         &Label<CleanedFossilSellInfo>(
             "", {{"profitLocalizedString", {{"TableReference", "ui"}, {"TableEntryReference", "price"}}}}),
         "Price: 25"},
    };
    // Spans the whole loop, so a warning from any of the six labels, in `Init` or in
    // `UpdateLabel`, fails the count at the end.
    Engine::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.label->Init();
        c.label->UpdateLabel(*stats);
        EXPECT_EQ(Shown(*c.label), c.text);
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
}

TEST_F(FossilLabelsTest, MissingEntriesShowTheRawKeyWithAWarning) {
    // Neither key is in the tables, and the rarity is renamed to a word they lack too, so the
    // lookups below have to fall back.
    Kind("fossil.nope.name", "fossil.nope.desc");
    rarity->SetName("Mythic");
    struct Case {
        const char* name;
        FossilStatsLabel* label;
        const char* text;
        const char* warning;
    };
    // The format "{1}" drops the colour, which leaves the bare fallback to compare. For the rarity
    // that fallback is the object's name with its type in brackets, not the name alone.
    const Case cases[] = {
        {"name", &Label<CleanedFossilName>("", {{"nameLocalizedStringTable", "fossils"}}), "fossil.nope.name",
         "Could not find localization name!"},
        {"coloured name",
         &Label<CleanedFossilNameWithRarity>("{1}", {{"nameLocalizedStringTable", "fossils"}}),
         "fossil.nope.name", "Could not find localization name!"},
        {"rarity", &Label<CleanedFossilRarity>("{1}", {{"rarityLocalizedStringTable", "rarities"}}),
         "Mythic (FossilRarity)", "Could not find rarity name!"},
        {"description",
         &Label<CleanedFossilDescription>("", {{"_descriptionLocalizedStringTable", "fossils"}}),
         "fossil.nope.desc", "Could not find description!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case: the first two expect the same warning, so a shared one
        // would let the first case's warning satisfy the second.
        Engine::LogCapture log;
        c.label->Init();
        c.label->UpdateLabel(*stats);
        EXPECT_EQ(Shown(*c.label), c.text);
        EXPECT_TRUE(log.Contains(c.warning));
    }
}

TEST_F(FossilLabelsTest, TheColouredFormatIsTakenOnceAndFollowsTheLocale) {
    auto& label = Label<CleanedFossilNameWithRarity>("<b>{1}</b>", {{"nameLocalizedStringTable", "fossils"}});
    label.Init();
    label.UpdateLabel(*stats);
    // By now the text reads <b>Ammonite</b>. Taken as a format it has no {1} left, and the Russian
    // name below could not appear.
    label.Init();
    // The label is updated again after the switch, so the name is looked up in the new locale with
    // the old format.
    Engine::LocalizationSettings::SetSelectedLocale("ru");
    label.UpdateLabel(*stats);
    EXPECT_EQ(Shown(label), "<b>Аммонит</b>") << "the second Init did not take the shown text as the format";
}

TEST_F(FossilLabelsTest, ThePanelFillsItsLabelsInOrderAndSkipsAnEntryThatIsNoLabel) {
    auto& name = Label<CleanedFossilName>("", {{"nameLocalizedStringTable", "fossils"}});
    auto& price = Label<CleanedFossilSellInfo>(
        "", {{"profitLocalizedString", {{"TableReference", "ui"}, {"TableEntryReference", "price"}}}});
    // A plain text component, linked below as the middle entry "b" between two real labels.
    auto& stray = Engine::GameObject::Create("stray").AddComponent<Engine::Text>();
    // Created inactive so that the panel's links are in place before it wakes.
    auto& object = Engine::GameObject::CreateInactive("panel");
    auto& panel = object.AddComponent<CleanedFossilInfo>();
    QuovarTest::SetEditorFields(panel, {{"labelsObj", {{{"ref", "a"}}, {{"ref", "b"}}, {{"ref", "c"}}}}},
                                {{"a", &name}, {"b", &stray}, {"c", &price}});
    // Has to start before activation, since the stray entry is reported while the panel wakes and
    // not when it is updated.
    Engine::LogCapture log;
    object.SetActive(true);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
    panel.UpdateLabels(*stats);
    // Of the three entries the stray one is dropped, and the price after it is still filled, so a
    // bad entry does not end the list.
    EXPECT_EQ(panel.LabelCount(), 2);
    EXPECT_EQ(Shown(name), "Ammonite");
    EXPECT_EQ(Shown(price), "Price: 25");
}

TEST_F(FossilLabelsTest, TheHeldCleanedFossilFillsThePanelAndTheSellCaption) {
    // A kind loaded from the resources, not the fixture's own: the 80 in the caption below comes
    // with it, where the fixture's kind would give 25.
    auto* ammonite = Engine::Resources::Load<FossilStats>("FossilStats/Ammonite");
    ASSERT_NE(ammonite, nullptr);
    auto holder = Engine::ScriptableObject::CreateInstance<Core::CompleteRock::CollectableItemHolder>();
    auto& name = Label<CleanedFossilName>("", {{"nameLocalizedStringTable", "fossils"}});
    auto& panelObject = Engine::GameObject::CreateInactive("panel");
    auto& panel = panelObject.AddComponent<CleanedFossilInfo>();
    auto& follow = panelObject.AddComponent<CleanedFossilInfoHolder>();
    QuovarTest::SetEditorFields(panel, {{"labelsObj", {{{"ref", "a"}}}}}, {{"a", &name}});
    QuovarTest::SetEditorFields(follow, {{"info", {{"ref", "p"}}}, {"_holder", {{"ref", "h"}}}},
                                {{"p", &panel}, {"h", holder.get()}});
    // The panel wakes while the holder is still empty, so its text can come only from the later
    // `SetCurrent`.
    panelObject.SetActive(true);

    auto& captionObject = Engine::GameObject::CreateInactive("sell");
    auto& captionText = captionObject.AddComponent<Engine::Text>();
    // The event supplies the "Sell for ..." pattern from the table, and the caption component
    // supplies the number.
    auto& event = captionObject.AddComponent<Engine::LocalizeStringEvent>();
    event.SetTable("ui");
    event.SetEntry("sell_for");
    auto& caption = captionObject.AddComponent<SellFossilLabel>();
    QuovarTest::SetEditorFields(caption, {{"label", {{"ref", "t"}}}, {"_holder", {{"ref", "h"}}}},
                                {{"t", &captionText}, {"h", holder.get()}});

    auto& fossilObject = Engine::GameObject::Create("fossil");
    auto* fossil = fossilObject.AddComponent<Core::CompleteRock::CleanedFossil>().Init(*ammonite);
    ASSERT_NE(fossil, nullptr);
    ASSERT_TRUE(holder->SetCurrent(fossil));
    EXPECT_EQ(Shown(name), "Ammonite");
    // The opposite order to the panel: the caption wakes with the fossil already held, so it has
    // to read the current item on enabling and not wait for a change.
    captionObject.SetActive(true);
    EXPECT_EQ(captionText.GetText(), "Sell for 80");
}
}  // namespace
