// The game run headless over data/ on saves a careful user or a broken disk could leave: every start must
// keep what it can, never lose other records, and leave a backup that undoes the run.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The program under test; VASTREL_TEST_EXE runs the same cases against another build (an older one, say).
const char* Program() {
    const char* other = std::getenv("VASTREL_TEST_EXE");
    return other != nullptr && *other != '\0' ? other : VASTREL_EXE;
}

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// A player well into the game: these records must survive whatever else the file holds.
const std::vector<std::pair<std::string, std::string>> PROGRESS = {
    {"TUTURIAL_PROGRESS", R"({"Step":2})"},
    {"SOFT_CURRENCY", R"({"Score":1234.5})"},
    {"SOLID_CURRENCY", R"({"Score":42.0})"},
    {"FOSSIL_INSTRUMENT_Chisel", R"({"Level":3,"Health":50.0})"},
    {"COLLECTED_ITEMS_BACKPACK", R"({"Items":[],"ExtraSlots":2})"},
};

std::string SaveText(const std::vector<std::pair<std::string, std::string>>& entries) {
    Json save = {{"_values", Json::array()}};
    for (const auto& [key, value] : entries) save["_values"].push_back({{"Key", key}, {"Value", value}});
    return save.dump(4);
}

std::vector<std::pair<std::string, std::string>> With(std::string key, std::string value) {
    auto entries = PROGRESS;
    bool replaced = false;
    for (auto& entry : entries)
        if (entry.first == key) {
            entry.second = value;
            replaced = true;
        }
    if (!replaced) entries.emplace_back(std::move(key), std::move(value));
    return entries;
}

// The first entry of the key in a save file's text; nullopt when absent or the file does not parse.
std::optional<std::string> Value(const std::string& fileText, const std::string& key) {
    Json save = Json::parse(fileText, nullptr, false);
    if (save.is_discarded() || !save.contains("_values") || !save["_values"].is_array()) return std::nullopt;
    for (const Json& entry : save["_values"])
        if (entry.value("Key", "") == key && entry.contains("Value") && entry["Value"].is_string())
            return entry["Value"].get<std::string>();
    return std::nullopt;
}

double Number(const std::string& fileText, const std::string& key, const char* field) {
    auto value = Value(fileText, key);
    if (!value) return -1;
    Json record = Json::parse(*value, nullptr, false);
    if (!record.is_object() || !record.contains(field) || !record[field].is_number()) return -1;
    return record[field].get<double>();
}

class HostileSave : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vastrel-hostile-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        folder = root / "data";
        fs::create_directories(folder);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    fs::path Save() const { return folder / "save.json"; }
    fs::path Backup() const { return folder / "save.json.bak"; }

    // Runs the game to its end (bounded by `timeout`); the exit status, the output kept in `output`.
    int Run(const std::string& extra = {}, int frames = 60) {
        fs::path out = root / ("output" + std::to_string(++runs) + ".txt");
        std::string command = "timeout -s KILL 120 '" + std::string(Program()) + "' --headless --frames " +
                              std::to_string(frames) + " --data-dir '" + folder.string() + "' " + extra +
                              " > '" + out.string() + "' 2>&1";
        int status = std::system(command.c_str());
        output = ReadText(out);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    // Every record of PROGRESS but `except` stands unchanged in the file's text.
    void ExpectProgress(const std::string& fileText, const std::string& except, const char* which) {
        for (const auto& [key, value] : PROGRESS) {
            if (key == except) continue;
            auto stored = Value(fileText, key);
            ASSERT_TRUE(stored.has_value()) << which << " lost " << key << "\n" << output;
            Json want = Json::parse(value), got = Json::parse(*stored, nullptr, false);
            EXPECT_EQ(got, want) << which << ": " << key;
        }
    }

    int runs = 0;
    fs::path root;
    fs::path folder;
    std::string output;
};
}  // namespace

// Every start used to write four times and every quit twice, each write moving the previous file to the
// backup: one run was enough to leave its own state in both files.
TEST_F(HostileSave, BackupIsTheFileTheRunStartedFrom) {
    const std::string start = SaveText(With("SOFT_CURRENCY", R"({"Score":"lots"})"));
    WriteText(Save(), start);
    ASSERT_EQ(Run(), 0) << output;
    EXPECT_EQ(ReadText(Backup()), start) << "one bad run can be undone by restoring save.json.bak";
    ExpectProgress(ReadText(Save()), "SOFT_CURRENCY", "save.json");

    const std::string second = ReadText(Save());
    ASSERT_EQ(Run(), 0) << output;
    EXPECT_EQ(ReadText(Backup()), second) << "the next start keeps the file it read";
}

// Files that parse as JSON but are no store: set aside like any unreadable one, and the backup read.
TEST_F(HostileSave, FilesThatAreNoStoreFallBackToTheBackup) {
    for (const char* text : {R"({"_values": null})",
                             R"({"_values": [{"Key":"A","Value":"1"}], "_values": []})", R"({"other": 1})"}) {
        SCOPED_TRACE(text);
        fs::remove_all(folder);
        fs::create_directories(folder);
        const std::string good = SaveText(PROGRESS);
        WriteText(Save(), text);
        WriteText(Backup(), good);
        ASSERT_EQ(Run(), 0) << output;
        EXPECT_EQ(ReadText(Backup()), good)
            << "the backup is never overwritten by a start that could not read";
        ExpectProgress(ReadText(Save()), "", "save.json");
        int aside = 0;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().rfind("save.json.corrupt-", 0) == 0) {
                ++aside;
                EXPECT_EQ(ReadText(entry.path()), text);
            }
        EXPECT_EQ(aside, 1);
    }
}

// A tutorial record that exists but does not read used to start a new game, and the new game's ClearAll
// wiped every other record from both files.
TEST_F(HostileSave, AnUnreadableTutorialStepKeepsTheGame) {
    struct Case {
        const char* step;
        const char* after;  // the record afterwards
    };
    for (const Case& c :
         {Case{"garbage", "garbage"}, Case{R"({"Step":"2"})", R"({"Step":"2"})"},
          Case{R"({"Step":1e10})", R"({"Step":2})"}, Case{R"({"Step":7})", R"({"Step":2})"}}) {
        SCOPED_TRACE(c.step);
        fs::remove_all(folder);
        fs::create_directories(folder);
        WriteText(Save(), SaveText(With("TUTURIAL_PROGRESS", c.step)));
        ASSERT_EQ(Run(), 0) << output;
        for (const fs::path& file : {Save(), Backup()}) {
            std::string text = ReadText(file);
            ExpectProgress(text, "TUTURIAL_PROGRESS", file.filename().c_str());
            EXPECT_EQ(Value(text, "TUTURIAL_PROGRESS").value_or("(absent)"),
                      file == Save() ? c.after : c.step)
                << file.filename();
        }
    }
}

TEST_F(HostileSave, OnlyAnAbsentOrNegativeStepIsANewGame) {
    WriteText(Save(), SaveText(With("TUTURIAL_PROGRESS", R"({"Step":-1})")));
    ASSERT_EQ(Run(), 0) << output;
    std::string text = ReadText(Save());
    EXPECT_EQ(Value(text, "TUTURIAL_PROGRESS").value_or(""), R"({"Step":0})");
}

// Floats beyond the float range were written as null, which then read as a broken record.
TEST_F(HostileSave, FloatsOutsideTheirRangeAndWrongFieldsCostOnlyThemselves) {
    auto entries = With("SOFT_CURRENCY", R"({"Score":1e39})");
    for (auto& entry : entries)
        if (entry.first == "FOSSIL_INSTRUMENT_Chisel") entry.second = R"({"Level":3,"Health":"worn"})";
    entries.emplace_back("SOLID_CURRENCY", R"({"Score":null})");
    WriteText(Save(), SaveText(entries));
    ASSERT_EQ(Run(), 0) << output;
    std::string text = ReadText(Save());
    EXPECT_FLOAT_EQ(static_cast<float>(Number(text, "SOFT_CURRENCY", "Score")), 3.4028235e38f) << text;
    EXPECT_EQ(Number(text, "FOSSIL_INSTRUMENT_Chisel", "Level"), 3) << "the good field of the record is kept";
    EXPECT_EQ(Number(text, "SOLID_CURRENCY", "Score"), 42) << "the first entry of a key is the one read";
    ASSERT_EQ(Run(), 0) << output;
    EXPECT_FLOAT_EQ(static_cast<float>(Number(ReadText(Save()), "SOFT_CURRENCY", "Score")), 3.4028235e38f);
}

// A record nested 10,000 levels deep followed by another member overflowed the stack at every start.
TEST_F(HostileSave, ADeepRecordIsKeptAsItStands) {
    std::string deep = R"({"Score":)" + std::string(10000, '[') + std::string(10000, ']') + R"(,"Other":1})";
    WriteText(Save(), SaveText(With("SOFT_CURRENCY", deep)));
    ASSERT_EQ(Run(), 0) << output;
    std::string text = ReadText(Save());
    ExpectProgress(text, "SOFT_CURRENCY", "save.json");
    EXPECT_EQ(Value(text, "SOFT_CURRENCY").value_or(""), deep) << "kept until the owner has something new";
}

// A save.json that is no regular file let an exception escape the start-up hooks, or hung the start.
TEST_F(HostileSave, ASaveThatIsNoFileFallsBackToTheBackup) {
    struct Case {
        const char* name;
        void (*make)(const fs::path&);
    };
    const Case cases[] = {
        {"directory", [](const fs::path& p) { fs::create_directory(p); }},
        {"fifo", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
        {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        const std::string good = SaveText(PROGRESS);
        WriteText(Backup(), good);
        c.make(Save());
        ASSERT_EQ(Run(), 0) << output;
        EXPECT_NE(output.find("reading the backup"), std::string::npos) << output;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Save()))) << "saved at start, not only at quit";
        ExpectProgress(ReadText(Save()), "", "save.json");
        EXPECT_EQ(ReadText(Backup()), good);
    }
}

// One entry whose key is not UTF-8 used to make the whole file unreadable; now it costs that entry.
TEST_F(HostileSave, AnEntryThatIsNotUtf8CostsOnlyItself) {
    std::string text = SaveText(PROGRESS);
    text.insert(text.find("[") + 1, "{\"Key\":\"BAD\xff\",\"Value\":\"1\"},");
    WriteText(Save(), text);
    ASSERT_EQ(Run(), 0) << output;
    ExpectProgress(ReadText(Save()), "", "save.json");
    EXPECT_NE(output.find("_values[0].Key is not UTF-8"), std::string::npos) << output;
}

// A saved slot count of 2^31 - 1 looped for half a minute and overflowed.
TEST_F(HostileSave, SavedCountsAreClampedToTheirRules) {
    auto entries = With("COLLECTED_ITEMS_BACKPACK", R"({"Items":[],"ExtraSlots":2147483647})");
    WriteText(Save(), SaveText(entries));
    ASSERT_EQ(Run(), 0) << output;
    EXPECT_EQ(Number(ReadText(Save()), "COLLECTED_ITEMS_BACKPACK", "ExtraSlots"), 100);
}

// The headless program ignored termination signals' meaning: it died without saving.
TEST_F(HostileSave, SignalsSaveAndStopCleanly) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        fs::remove_all(folder);
        fs::create_directories(folder);
        WriteText(Save(), SaveText(PROGRESS));
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::string out = (root / "signal-output.txt").string();
            freopen(out.c_str(), "w", stdout);
            freopen(out.c_str(), "a", stderr);
            execl(Program(), Program(), "--headless", "--frames", "100000000", "--data-dir", folder.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        // Up and past its start-up writes: the log says so.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (ReadText(folder / "vastrel.log").find("Write completed") == std::string::npos &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        fs::remove(Save());
        kill(child, signal);
        int status = 0;
        for (int i = 0; i < 600 && waitpid(child, &status, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (waitpid(child, &status, WNOHANG) == 0) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            FAIL() << "did not stop";
        }
        output = ReadText(root / "signal-output.txt");
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
        ASSERT_TRUE(fs::exists(Save())) << "the quit saves\n" << output;
        ExpectProgress(ReadText(Save()), "", "save.json");
    }
}

// Content that fails to load must not lower saved progress: an instrument kind with an empty level table
// used to clamp the saved level 3 to 1 and store it.
TEST_F(HostileSave, BrokenContentNeverStoresOverItsRecords) {
    fs::path content = root / "content";
    fs::copy(fs::path(VASTREL_SOURCE_DATA), content, fs::copy_options::recursive);
    fs::path chisel = content / "resources" / "Instruments" / "ChiselData.json";
    Json data = Json::parse(ReadText(chisel));
    data["damage"] = Json::array();
    WriteText(chisel, data.dump(4));
    WriteText(Save(), SaveText(PROGRESS));
    ASSERT_EQ(setenv("VASTREL_CONTENT_DIR", content.c_str(), 1), 0);
    int status = Run();
    unsetenv("VASTREL_CONTENT_DIR");
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("ChiselData.json"), std::string::npos) << "the content error names its file";
    EXPECT_EQ(Number(ReadText(Save()), "FOSSIL_INSTRUMENT_Chisel", "Level"), 3) << ReadText(Save());
}
