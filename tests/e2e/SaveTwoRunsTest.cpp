// Two headless runs of the game on one data folder: the first leaves a save, the second reads it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Counts matches by restarting one character after each hit, so overlapping ones count too: "aa"
// occurs twice in "aaa".
int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Runs the game; its output (the log echoed) goes to output<run>.txt beside the data folder.
int RunGame(const fs::path& folder, int run) {
    // The output path is built exactly as in SaveTwoRuns::Output, which reads and removes it; the
    // two must change together. The single quotes keep a temporary folder with spaces in one
    // argument.
    std::string command =
        std::string("'") + VASTREL_EXE + "' --headless --frames 60 --data-dir '" + folder.string() + "' > '" +
        (folder.parent_path() / (folder.filename().string() + "-output" + std::to_string(run) + ".txt"))
            .string() +
        "' 2>&1";
    // This is the raw status of std::system, not an exit code; the tests compare it with 0, which
    // means a normal exit with code 0.
    return std::system(command.c_str());
}

// Gives the first entry of the key, or nullptr. The pointer leads into `save`, so it holds only
// while that document lives and its array is not changed.
const Json* Entry(const Json& save, const std::string& key) {
    for (const Json& entry : save["_values"])
        if (entry["Key"] == key) return &entry;
    return nullptr;
}

class SaveTwoRuns : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the unique name over the X's, so the pattern must be a modifiable string.
        std::string pattern = (fs::temp_directory_path() / "vastrel-e2e-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(folder, ec);
        // The outputs lie beside the data folder, not in it, so remove_all misses them. The error
        // code lets a run that never happened pass quietly.
        for (int run : {1, 2}) fs::remove(Output(run), ec);
    }
    fs::path Output(int run) const {
        return folder.parent_path() / (folder.filename().string() + "-output" + std::to_string(run) + ".txt");
    }
    fs::path folder;
};
}  // namespace

TEST_F(SaveTwoRuns, SecondRunReadsWhatTheFirstWrote) {
    ASSERT_EQ(RunGame(folder, 1), 0) << ReadText(Output(1));
    ASSERT_TRUE(fs::exists(folder / "save.json"))
        << "no save: app/main.cpp must call Game::RegisterFoundation() and Engine::Startup::Run()\n"
        << ReadText(Output(1));
    EXPECT_EQ(Occurrences(ReadText(Output(1)), "Save file created"), 1);
    Json first = Json::parse(ReadText(folder / "save.json"));
    for (const char* key :
         {"LAST_LOGIN", "TUTURIAL_PROGRESS", "SOFT_CURRENCY", "SOLID_CURRENCY", "LOCATION_CURRENCY"})
        EXPECT_NE(Entry(first, key), nullptr) << key;

    // Money that only the file can carry into the second run.
    for (Json& entry : first["_values"])
        if (entry["Key"] == "SOFT_CURRENCY") entry["Value"] = "{\"Score\":123.5}";
    // The temporary stream closes at the end of this statement, so the edited save is on disk
    // before the second run starts.
    std::ofstream(folder / "save.json", std::ios::binary | std::ios::trunc) << first.dump(4);

    ASSERT_EQ(RunGame(folder, 2), 0) << ReadText(Output(2));
    Json second = Json::parse(ReadText(folder / "save.json"));
    const Json* coins = Entry(second, "SOFT_CURRENCY");
    ASSERT_NE(coins, nullptr);
    // A record's Value is a string that itself holds JSON, hence the second parse. 123.5 is exact
    // in binary, so plain equality works.
    EXPECT_EQ(Json::parse(coins->at("Value").get<std::string>())["Score"], 123.5);
    ASSERT_NE(Entry(second, "LAST_LOGIN"), nullptr);
    // The stamps are compared as text, and equal ones pass.
    EXPECT_GE(Entry(second, "LAST_LOGIN")->at("Value").get<std::string>(),
              Entry(first, "LAST_LOGIN")->at("Value").get<std::string>());

    std::string secondOutput = ReadText(Output(2));
    EXPECT_EQ(Occurrences(secondOutput, "Save file created"), 0) << "the second run finds the first's file";
    EXPECT_GE(Occurrences(secondOutput, "Read completed"), 1);
    EXPECT_EQ(Occurrences(secondOutput, "corrupt"), 0);
    EXPECT_TRUE(fs::exists(folder / "save.json.bak"));
}
