/*
 * Checks how a table and key become text in the selected locale, and who is told when that text
 * changes. The fixture writes small English and Russian tables into the test's data folder and
 * points the content path at them. Tests then switch locale or arguments and compare the texts
 * that subscribers and direct lookups receive. The last test works without the fixture and
 * compares the real tables of the two locales with each other.
 */
#include "engine/Platform/LocalizedString.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Platform/AtomicFile.h"
#include "engine/Platform/LocalizationSettings.h"
#include "engine/Platform/LocalizeStringEvent.h"
#include "tests/engine/Platform/PlatformFixture.h"

namespace {
using namespace Engine;
using ::testing::ElementsAre;

// Tables of a small content folder of the test's own, so the cases do not follow the game's texts.
class LocalizedStringTest : public EngineTest::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        content = dataFolder / "content";
        std::filesystem::create_directories(content / "localization" / "en");
        std::filesystem::create_directories(content / "localization" / "ru");
        // The tables differ on purpose: "bad" has an unclosed item and exists only in English, so
        // the Russian table has two entries.
        AtomicFile::Write(content / "localization/en/ui.json",
                          R"({"level": "Level {0}", "close": "Close", "bad": "Price: {0"})");
        AtomicFile::Write(content / "localization/ru/ui.json", R"({"level": "Уровень {0}", "close": "Закрыть"})");
        Paths::SetContentFolder(content);
        // The reset follows the change of content folder, so lookups start afresh from the tables
        // above. English is then chosen explicitly, which keeps the tests independent of the
        // machine's language.
        LocalizationSettings::Reset();
        LocalizationSettings::SetSelectedLocale("en");
    }
    void TearDown() override {
        // The test's content lies inside the data folder that the base teardown deletes, so the
        // path is first put back to the source tree.
        if (const char* source = std::getenv("VASTREL_SOURCE_DIR"))
            Paths::SetContentFolder(std::filesystem::path(source) / "data");
        PlatformTest::TearDown();
    }

    std::filesystem::path content;
};

TEST_F(LocalizedStringTest, SubscribersHearTheTextAtOnceAndOnEachLocaleChange) {
    LocalizedString level("ui", "level");
    level.SetArguments({3});
    std::vector<std::string> heard;
    {
        // Subscribing calls the handler at once with "Level 3". The block ends the connection, so
        // the later switch to Russian is not heard, although a direct lookup still follows it.
        Connection c = level.SubscribeStringChanged([&](const std::string& text) { heard.push_back(text); });
        LocalizationSettings::SetSelectedLocale("ru");
        level.SetArguments({4});
        LocalizationSettings::SetSelectedLocale("ru");  // no change, no call
        LocalizationSettings::SetSelectedLocale("en");
    }
    LocalizationSettings::SetSelectedLocale("ru");
    EXPECT_THAT(heard, ElementsAre("Level 3", "Уровень 3", "Уровень 4", "Level 4"));
    EXPECT_EQ(level.GetLocalizedString(), "Уровень 4");
}

TEST_F(LocalizedStringTest, ChosenLocaleIsKeptInThePreferences) {
    LocalizationSettings::SetSelectedLocale("ru");
    PlayerPrefs::Save();
    PlayerPrefs::Reload();
    // The reset forgets the locale held in memory, so the "ru" read next has to come from the
    // reloaded preferences.
    LocalizationSettings::Reset();
    EXPECT_EQ(LocalizationSettings::SelectedLocale(), "ru");
    // An unknown locale is refused with false and leaves the current choice as it was.
    EXPECT_FALSE(LocalizationSettings::SetSelectedLocale("de"));
    EXPECT_EQ(LocalizationSettings::SelectedLocale(), "ru");
}

TEST_F(LocalizedStringTest, DefaultLocaleIsTheSystemsWhenKnownElseEnglish) {
    struct Case {
        const char* lang;
        const char* expected;
    };
    const char* saved = std::getenv("LANG");
    // Copied into a string because later setenv calls may invalidate the pointer that getenv
    // returned.
    std::string keep = saved ? saved : "";
    for (Case c : {Case{"ru_RU.UTF-8", "ru"}, Case{"de_DE.UTF-8", "en"}, Case{"C", "en"}}) {
        // A stored choice would win over the system's language, so the preferences are emptied and
        // the settings reset before each case.
        PlayerPrefs::DeleteAll();
        LocalizationSettings::Reset();
        // LC_ALL and LC_MESSAGES take precedence over LANG by POSIX rules, so both are overridden
        // to let LANG decide. "ru_RU.UTF-8" is cut down to "ru", while German and "C" fall back to
        // English.
        setenv("LC_ALL", "", 1);
        setenv("LC_MESSAGES", "", 1);
        setenv("LANG", c.lang, 1);
        EXPECT_EQ(LocalizationSettings::SelectedLocale(), c.expected) << c.lang;
    }
    setenv("LANG", keep.c_str(), 1);
}

TEST_F(LocalizedStringTest, MissingKeysShowTheKeyAndBadFormatsTheirText) {
    LogCapture capture;
    LocalizedString missing("ui", "nothing.here");
    EXPECT_EQ(missing.GetLocalizedString(), "nothing.here");
    // The second lookup returns the key again but adds no second warning.
    EXPECT_EQ(missing.GetLocalizedString(), "nothing.here");
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    LocalizedString bad("ui", "bad");
    bad.SetArguments({5});
    // A pattern that cannot be formatted is shown as written, with the argument left out.
    EXPECT_EQ(bad.GetLocalizedString(), "Price: {0");
    LocalizationSettings::SetSelectedLocale("ru");
    EXPECT_EQ(LocalizedString("ui", "close").GetLocalizedString(), "Закрыть");
    EXPECT_EQ(LocalizationSettings::GetTable("ui").Entries().size(), 2u);
}

TEST_F(LocalizedStringTest, MissingTableIsLoggedWithItsFile) {
    LogCapture capture;
    // An unknown table comes back empty instead of failing. The logged path starts with "en"
    // because that is the selected locale.
    EXPECT_TRUE(LocalizationSettings::GetTable("phrases").Empty());
    EXPECT_TRUE(capture.Contains("en/phrases.json"));
}

TEST_F(LocalizedStringTest, ACopyKeepsTheReferenceButNotTheSubscribers) {
    LocalizedString a("ui", "close");
    int calls = 0;
    Connection c = a.SubscribeStringChanged([&](const std::string&) { ++calls; });
    // The copy has no subscribers, so changing its reference leaves the count at 1. The move does
    // carry the subscription over: the switch to Russian raises the count to 2 through the moved
    // object.
    LocalizedString b = a;
    b.SetReference("ui", "level");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(b.TableEntryReference(), "level");
    LocalizedString moved = std::move(a);
    LocalizationSettings::SetSelectedLocale("ru");
    EXPECT_EQ(calls, 2);
}

TEST_F(LocalizedStringTest, StringEventComponentUpdatesWhileEnabled) {
    // Created inactive so that table and entry are in place before the component is enabled.
    // Activation sends "Close", the switch to Russian sends the second text, and the switch made
    // after deactivation sends nothing.
    GameObject& go = GameObject::CreateInactive("Label");
    auto& event = go.AddComponent<LocalizeStringEvent>();
    event.SetTable("ui");
    event.SetEntry("close");
    std::vector<std::string> texts;
    Connection c = event.OnUpdateString.AddListener([&](const std::string& text) { texts.push_back(text); });
    go.SetActive(true);
    LocalizationSettings::SetSelectedLocale("ru");
    go.SetActive(false);
    LocalizationSettings::SetSelectedLocale("en");
    EXPECT_THAT(texts, ElementsAre("Close", "Закрыть"));
}

// The game's own tables: both locales have the same keys and the same placeholders.
TEST(LocalizationDataTest, LocalesHaveTheSameKeysAndPlaceholders) {
    const char* source = std::getenv("VASTREL_SOURCE_DIR");
    if (source == nullptr) GTEST_SKIP() << "VASTREL_SOURCE_DIR not set";
    std::filesystem::path root = std::filesystem::path(source) / "data" / "localization";
    LogCapture capture;
    for (const auto& file : std::filesystem::directory_iterator(root / "en")) {
        std::string table = file.path().stem().string();
        StringTable en = StringTable::Load(file.path(), table, "en");
        StringTable ru = StringTable::Load(root / "ru" / file.path().filename(), table, "ru");
        ASSERT_FALSE(en.Empty()) << table;
        // Equal sizes, together with every English key being found in Russian, mean that the key
        // sets are the same.
        ASSERT_EQ(en.Entries().size(), ru.Entries().size()) << table;
        for (const auto& [key, text] : en.Entries()) {
            const std::string* other = ru.Find(key);
            ASSERT_NE(other, nullptr) << table << ": " << key;
            // Three arguments cover items {0} to {2}; a text using a higher index would fail to
            // format.
            std::vector<FormatArg> args = {1, 2, 3};
            std::string a, b;
            EXPECT_TRUE(StringFormat::TryFormat(text, args, a)) << table << ": " << key;
            EXPECT_TRUE(StringFormat::TryFormat(*other, args, b)) << table << ": " << key;
            // The closing brace is left out of the search so that items with a format, such as
            // {0:N0}, are found as well as a plain {0}.
            for (const char* item : {"{0", "{1", "{2"})
                EXPECT_EQ(text.find(item) == std::string::npos, other->find(item) == std::string::npos)
                    << table << ": " << key;
        }
    }
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}
}  // namespace
