/*
 * Checks how preferences move between memory and their file in the data folder. Most tests set
 * values, cause a write by Save, a frame or Quit, then call Reload so that later reads come from
 * the file and not from memory. Others plant a damaged file first and look at what is kept and
 * logged.
 */
#include "engine/Platform/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/Core/Log.h"
#include "engine/Platform/AtomicFile.h"
#include "tests/engine/Platform/PlatformFixture.h"

namespace {
using namespace Engine;

class PlayerPrefsTest : public EngineTest::PlatformTest {};

TEST_F(PlayerPrefsTest, ValuesRoundTripThroughTheFile) {
    PlayerPrefs::SetFloat("VIBRATION_SETTINGS", 0.1f);
    PlayerPrefs::SetInt("Runs", -3);
    PlayerPrefs::SetString("SelectedLocale", "ru");
    PlayerPrefs::SetString("Quote", "«Бережная» \"x\"");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    // Compared for exact equality: 0.1f must come back as the same float after its trip through
    // text.
    EXPECT_EQ(PlayerPrefs::GetFloat("VIBRATION_SETTINGS"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetInt("Runs"), -3);
    EXPECT_EQ(PlayerPrefs::GetString("SelectedLocale"), "ru");
    EXPECT_EQ(PlayerPrefs::GetString("Quote"), "«Бережная» \"x\"");
    // No temporary file may remain beside the preferences after a successful save.
    EXPECT_FALSE(std::filesystem::exists(PlayerPrefs::FilePath().string() + ".tmp"));
}

TEST_F(PlayerPrefsTest, DefaultsForMissingKeysAndOtherTypes) {
    EXPECT_FALSE(PlayerPrefs::HasKey("VIBRATION_SETTINGS"));
    EXPECT_EQ(PlayerPrefs::GetFloat("VIBRATION_SETTINGS", 1), 1);
    PlayerPrefs::SetInt("Level", 4);
    // A value is not converted between types: the int 4 read as a float or a string gives the
    // caller's default.
    EXPECT_EQ(PlayerPrefs::GetFloat("Level", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("Level", "none"), "none");
    PlayerPrefs::DeleteKey("Level");
    EXPECT_FALSE(PlayerPrefs::HasKey("Level"));
}

TEST_F(PlayerPrefsTest, ChangesAreWrittenAtTheEndOfTheFrame) {
    PlayerPrefs::SetFloat("VIBRATION_SETTINGS", 0.5f);
    // Setting a value touches memory only; the file appears once a frame has run.
    EXPECT_FALSE(std::filesystem::exists(PlayerPrefs::FilePath()));
    PlayerLoop::RunFrames(1);
    EXPECT_TRUE(std::filesystem::exists(PlayerPrefs::FilePath()));
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetFloat("VIBRATION_SETTINGS"), 0.5f);
}

TEST_F(PlayerPrefsTest, UnsavedChangesAreWrittenOnQuit) {
    PlayerPrefs::SetInt("Quits", 1);
    // No frame runs and Save is not called, so Quit alone has to write the value.
    PlayerLoop::Quit();
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("Quits"), 1);
}

TEST_F(PlayerPrefsTest, UnreadableFileIsSetAsideNotOverwritten) {
    ASSERT_TRUE(AtomicFile::Write(PlayerPrefs::FilePath(), "{ not json"));
    LogCapture capture;
    PlayerPrefs::Reload();
    EXPECT_TRUE(capture.Contains("prefs.json"));
    EXPECT_EQ(PlayerPrefs::GetFloat("VIBRATION_SETTINGS", 1), 1);
    // Reading the damaged file leaves the preferences empty. By the time new values are saved, the
    // old content must stand under the ".bad" name, unchanged.
    PlayerPrefs::SetFloat("VIBRATION_SETTINGS", 0);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(AtomicFile::Read(PlayerPrefs::FilePath().string() + ".bad"), "{ not json");
}

TEST_F(PlayerPrefsTest, EntriesOfTheWrongTypeAreSkippedWithAWarning) {
    ASSERT_TRUE(AtomicFile::Write(PlayerPrefs::FilePath(),
                                  R"({"floats": {"A": "x", "B": 2}, "ints": {"C": 1.5}, "colours": {}})"));
    LogCapture capture;
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("A"));
    // The whole number 2 is accepted as a float, but 1.5 is not accepted as an int, so C is
    // dropped. The unknown section "colours" is named in the log.
    EXPECT_EQ(PlayerPrefs::GetFloat("B"), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("C"));
    EXPECT_TRUE(capture.Contains("key 'A'"));
    EXPECT_TRUE(capture.Contains("colours"));
}

TEST_F(PlayerPrefsTest, AnotherDataFolderHasItsOwnPreferences) {
    PlayerPrefs::SetInt("Here", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    Paths::SetDataFolder(dataFolder / "other");
    // No Reload is needed: the preferences follow the data folder, and switching back finds the
    // saved value again.
    EXPECT_FALSE(PlayerPrefs::HasKey("Here"));
    Paths::SetDataFolder(dataFolder);
    EXPECT_EQ(PlayerPrefs::GetInt("Here"), 1);
}
}  // namespace
