/*
 * Checks that localized labels follow the selected locale while enabled, keep their format
 * arguments across a switch and report a missing string event. The label cases build an inactive
 * object, add text, event and label, wire the references and only then activate it, so the
 * components start fully configured. Expected strings are read from the same ui table at the
 * moment of comparison, so no wording is spelled out here. The selected locale is shared state,
 * which SetUp puts back to en before each case.
 */
#include "game/Localization/UI/LocalizedStringLabel.h"

#include <gtest/gtest.h>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Platform/LocalizationSettings.h"
#include "engine/Platform/StringFormat.h"
#include "game/Localization/UI/LocalizedButtonLabel.h"
#include "game/Localization/UI/LocalizedTableLabel.h"
#include "tests/engine/Platform/PlatformFixture.h"

using namespace Korvath::Localization;
using namespace Korvath::Localization::UI;
using Engine::LocalizationSettings;

namespace {
// A level caption as the formatting subclasses write theirs: it hands its value to the base.
class LevelLabel final : public LocalizedStringLabel {
public:
    void ShowLevel(int level) { SetArguments({level}); }
};

// A caption button counting its clicks.
class CountingButtonLabel final : public LocalizedButtonLabel {
public:
    int clicks = 0;

protected:
    void OnButtonClick() override { ++clicks; }
};

// The game's own ui table in en and ru, from data/.
class LocalizedLabelsTest : public EngineTest::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        ASSERT_TRUE(LocalizationSettings::SetSelectedLocale("en"));
    }
    // An inactive object with a text and a string event bound to ui/<key>; the caller adds the label.
    Engine::GameObject& Labelled(const std::string& key) {
        Engine::GameObject& go = Engine::GameObject::CreateInactive(key);
        // Kept in the fixture so that a case can point its label at this text and read it back; a
        // second call within one case would replace the pointer.
        text = &go.AddComponent<Engine::Text>();
        auto& event = go.AddComponent<Engine::LocalizeStringEvent>();
        event.SetTable("ui");
        event.SetEntry(key);
        return go;
    }
    // Uses the locale selected at the time of the call, so it has to run after the switch it
    // checks. Without arguments the pattern comes back raw, placeholders included, and an absent
    // key gives "<missing>" instead of touching an empty optional.
    static std::string Expected(const std::string& key, std::vector<Engine::FormatArg> args = {}) {
        std::string pattern = LocalizationSettings::GetString("ui", key).value_or("<missing>");
        return args.empty() ? pattern : Engine::StringFormat::Format(pattern, args);
    }

    Engine::Text* text = nullptr;
};

TEST_F(LocalizedLabelsTest, TableLooksUpTheCurrentLocaleAndFallsBackToTheKey) {
    Engine::GameObject& go = Engine::GameObject::CreateInactive("Name");
    auto& table = go.AddComponent<LocalizedTableLabel>();
    table.SetTable("ui");
    go.SetActive(true);
    std::string en = table.GetString("level");
    EXPECT_EQ(en, Expected("level"));
    ASSERT_TRUE(LocalizationSettings::SetSelectedLocale("ru"));
    EXPECT_EQ(table.GetString("level"), Expected("level"));
    // The same component answers differently after the switch, so it may not cache the first
    // lookup; this also shows that the two locales really differ for this key.
    EXPECT_NE(table.GetString("level"), en);

    Engine::LogCapture log;
    EXPECT_EQ(table.GetString("no such key"), "no such key");
    EXPECT_TRUE(log.Contains("Could not find key! no such key"));
    // With no table name set, the lookup falls back to the key as well.
    LocalizedTable unset;
    EXPECT_EQ(unset.GetString("level"), "level");
}

TEST_F(LocalizedLabelsTest, StringLabelWritesEveryTextWhileEnabled) {
    Engine::GameObject& go = Labelled("level");
    auto& label = go.AddComponent<LocalizedStringLabel>();
    label.label = Engine::Ref<Engine::Text>(text);
    go.SetActive(true);
    EXPECT_EQ(text->GetText(), Expected("level"));
    ASSERT_TRUE(LocalizationSettings::SetSelectedLocale("ru"));
    // Nothing is called on the label between the switch and this check, so the locale change alone
    // must rewrite the text.
    EXPECT_EQ(text->GetText(), Expected("level"));

    label.SetEnabled(false);
    ASSERT_TRUE(LocalizationSettings::SetSelectedLocale("en"));
    // The disabled label still shows the ru string, so the ru table is read explicitly; Expected
    // would already answer in en.
    EXPECT_EQ(text->GetText(), *LocalizationSettings::GetTable("ui", "ru").Find("level"));
    // Enabling has to catch up with the locale change missed while the label was off.
    label.SetEnabled(true);
    EXPECT_EQ(text->GetText(), Expected("level"));
}

// A formatted label keeps its values over a locale change: the new locale's pattern is filled with them,
// where writing the raw text would show "{0}" until the label is enabled again.
TEST_F(LocalizedLabelsTest, FormattedLabelKeepsItsArgumentsAcrossALocaleChange) {
    Engine::GameObject& go = Labelled("level");
    auto& label = go.AddComponent<LevelLabel>();
    label.label = Engine::Ref<Engine::Text>(text);
    go.SetActive(true);
    label.ShowLevel(7);
    EXPECT_EQ(text->GetText(), Expected("level", {7}));
    ASSERT_TRUE(LocalizationSettings::SetSelectedLocale("ru"));
    EXPECT_EQ(text->GetText(), Expected("level", {7}));
    EXPECT_EQ(text->GetText().find("{0}"), std::string::npos);
    // A new value replaces the stored 7 and goes through the ru pattern, which is still selected.
    label.ShowLevel(8);
    EXPECT_EQ(text->GetText(), Expected("level", {8}));
}

TEST_F(LocalizedLabelsTest, ButtonLabelWritesItsCaptionAndHearsClicksWhileEnabled) {
    Engine::GameObject& go = Labelled("level");
    auto& button = go.AddComponent<Engine::Button>();
    auto& label = go.AddComponent<CountingButtonLabel>();
    label.label = Engine::Ref<Engine::Text>(text);
    label.button = Engine::Ref<Engine::Button>(&button);
    go.SetActive(true);
    EXPECT_EQ(text->GetText(), Expected("level"));
    button.OnClick().Invoke();
    // One click comes before disabling and one after, so a count of 1 shows that the second was
    // not heard.
    label.SetEnabled(false);
    button.OnClick().Invoke();
    EXPECT_EQ(label.clicks, 1);
}

TEST_F(LocalizedLabelsTest, LabelWithoutAStringEventSaysSoAndStaysInert) {
    Engine::GameObject& go = Engine::GameObject::CreateInactive("Bare");
    auto& label = go.AddComponent<LocalizedStringLabel>();
    // The capture has to exist before activation, because that is when the label looks for its
    // event and logs.
    Engine::LogCapture log;
    go.SetActive(true);
    EXPECT_TRUE(log.Contains("Bare has no LocalizeStringEvent"));
    EXPECT_EQ(label.String(), nullptr);
    ASSERT_TRUE(LocalizationSettings::SetSelectedLocale("ru"));
}
}  // namespace
