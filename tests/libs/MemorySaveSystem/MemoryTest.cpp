/*
 * Tests the key-value store behind the save file: the order of keys, actions run before a write,
 * the text form of records, and recovery from damaged files. A value passes through Save into a
 * text kept under its key in memory, and WriteToFile puts these texts into save.json; ReadFromFile
 * and Load go the opposite way. Many tests therefore empty the store between writing and reading,
 * to be sure the values come from disk. The store is static, and the fixture resets it around each
 * case.
 */
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "engine/Core/GameObject.h"
#include "libs/MemorySaveSystem/Load.h"
#include "libs/MemorySaveSystem/Memory.h"
#include "libs/MemorySaveSystem/Save.h"
#include "tests/libs/MemorySaveSystem/MemoryFixture.h"

using namespace MemorySaveSystem;
using Engine::LogLevel;

namespace {
// A member may share the struct's name only as long as the struct declares no constructor, so
// these records stay aggregates and are built with braces.
struct Score {
    float Score = 0;
    template <class V>
    void Reflect(V& v) {
        v("Score", Score);
    }
};

// Mixes text, numbers, a flag, a list and an inner record. Brace initialisers in the tests follow
// the order of the members.
struct Nested {
    std::string Name;
    int Step = 0;
    bool Done = false;
    std::vector<Score> Scores;
    Score Best;
    template <class V>
    void Reflect(V& v) {
        v("Name", Name);
        v("Step", Step);
        v("Done", Done);
        v("Scores", Scores);
        v("Best", Best);
    }
};

// Takes the keys from the JSON itself, in file order and with repeats kept, so the file can be
// checked independently of the store's reader. Text that is not valid JSON throws and fails the
// test.
std::vector<std::string> FileKeys(const std::string& text) {
    std::vector<std::string> keys;
    auto json = nlohmann::ordered_json::parse(text);
    for (const auto& entry : json["_values"]) keys.push_back(entry["Key"]);
    return keys;
}

class MemoryStore : public MemoryTest::MemoryCase {};
}  // namespace

TEST_F(MemoryStore, StoringAKeyAgainMovesItToTheEndOfStoreAndFile) {
    Save("A", Score{1});
    Save("B", Score{2});
    // The second store of A drops its old place: A, B becomes B, A, holding the new value 3.
    Save("A", Score{3});
    EXPECT_EQ(Memory::Keys(), (std::vector<std::string>{"B", "A"}));
    ASSERT_TRUE(Memory::WriteToFile());
    EXPECT_EQ(FileKeys(ReadFile(SavePath())), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(Load<Score>("A").Data().Score, 3);
}

TEST_F(MemoryStore, FileWithRepeatedKeys) {
    // Saving cannot produce this file, since a repeated key replaces its entry, but a reader has
    // to cope with it.
    WriteFile(SavePath(), R"({"_values":[{"Key":"K","Value":"{\"Score\":1}"},{"Key":"X","Value":"{}"},
                                          {"Key":"K","Value":"{\"Score\":2}"}]})");
    ASSERT_TRUE(Memory::ReadFromFile());
    EXPECT_TRUE(Memory::Contains("K"));
    EXPECT_EQ(Load<Score>("K").Data().Score, 1) << "the first entry is read";
    Memory::RemoveSave("K");
    EXPECT_FALSE(Memory::Contains("K")) << "every entry of the key goes";
    // With both old entries gone, K is a new key and goes behind X.
    Save("K", Score{5});
    EXPECT_EQ(Memory::Keys(), (std::vector<std::string>{"X", "K"}));
}

TEST_F(MemoryStore, ClearAllThenWriteKeepsOnlyWhatBeforeSaveActionsStore) {
    Save("OLD", Score{1});
    ASSERT_TRUE(Memory::WriteToFile());
    // The action runs inside WriteToFile, after ClearAll has emptied the store, which is how KEPT
    // gets into a file that loses OLD.
    Memory::AddBeforeSaved([] { Save("KEPT", Score{7}); });
    Memory::ClearAll();
    EXPECT_TRUE(Memory::Contains("OLD") == false);
    EXPECT_EQ(FileKeys(ReadFile(SavePath())), (std::vector<std::string>{"OLD"}))
        << "the file waits for a write";
    ASSERT_TRUE(Memory::WriteToFile());
    EXPECT_EQ(FileKeys(ReadFile(SavePath())), (std::vector<std::string>{"KEPT"}));
}

TEST_F(MemoryStore, BeforeSaveActions) {
    // A plain struct, not a component, so the pair of pointer and method is what identifies the
    // registration.
    struct Owner {
        int runs = 0;
        void Store() { ++runs; }
    } owner;
    Memory::AddBeforeSaved(&owner, &Owner::Store);
    Memory::AddBeforeSaved(&owner, &Owner::Store);
    std::vector<std::string> order;
    // The exception must be caught for this action alone: the next one still runs and the file is
    // still written.
    Memory::AddBeforeSaved([&] {
        order.push_back("throws");
        throw std::runtime_error("broken saver");
    });
    Memory::AddBeforeSaved([&] {
        order.push_back("last");
        // Registering during a write counts from the next one and never cancels this one.
        Memory::AddBeforeSaved([&] { order.push_back("added"); });
    });
    ASSERT_TRUE(Memory::WriteToFile());
    EXPECT_EQ(owner.runs, 2) << "registered twice, runs twice";
    EXPECT_EQ(order, (std::vector<std::string>{"throws", "last"}));
    EXPECT_EQ(log.Count(LogLevel::Exception), 1);
    EXPECT_TRUE(log.Contains("broken saver"));
    EXPECT_TRUE(log.Contains("Write completed"));

    EXPECT_TRUE(Memory::RemoveBeforeSaved(&owner, &Owner::Store));
    owner.runs = 0;
    order.clear();
    ASSERT_TRUE(Memory::WriteToFile());
    EXPECT_EQ(owner.runs, 1) << "removing once leaves one registration";
    // The first write registered "added" once, so it runs once here. This write registers it
    // again, which would count from a third write on.
    EXPECT_EQ(order, (std::vector<std::string>{"throws", "last", "added"}));
}

TEST_F(MemoryStore, ActionOfADeletedComponentRunsAsItGoesThenNoMore) {
    struct Saver : Engine::Component {
        // Points to a counter outside the component, so the test can still read it after the
        // component is gone.
        int* runs = nullptr;
        void Store() { ++*runs; }
    };
    int runs = 0;
    auto& object = Engine::GameObject::Create("saver");
    auto& saver = object.AddComponent<Saver>();
    saver.runs = &runs;
    Memory::AddBeforeSaved(&saver, &Saver::Store);
    ASSERT_TRUE(Memory::WriteToFile());
    Engine::Destroy(object);
    // Destroy takes effect by the end of this frame, and the action runs once more on the way: one
    // run from the write plus one from the deletion makes 2.
    Engine::PlayerLoop::RunFrame();
    EXPECT_EQ(runs, 2) << "its last state is stored as it goes";
    ASSERT_TRUE(Memory::WriteToFile());
    EXPECT_EQ(runs, 2) << "and the write skips it";
}

TEST_F(MemoryStore, AbsentKeysGiveDefaultsAndAreStillLoggedAtDeep) {
    MemorySettings::OverrideLevelForTests(MemorySettings::DebugMode::Deep);
    Nested record = Load<Nested>("NOPE");
    EXPECT_EQ(record.Step, 0);
    EXPECT_TRUE(record.Scores.empty());
    EXPECT_EQ(Load<float>("NOPE").Data(), 0.0f);
    // The line ends after the colon because there is no text to show for the key.
    EXPECT_TRUE(log.Contains("<color=yellow>[MEMORY]</color>: Loaded by key NOPE: "));
}

TEST_F(MemoryStore, RecordsRoundTripThroughTheFile) {
    // The name holds quotes, backslashes and a line break, which need escaping, and 0.1f has no
    // exact binary form, so its text must carry enough digits to give the same float back.
    Nested record{"say \"hi\" \\ back\\slash\n", 2, true, {{1.5f}, {0.1f}}, {250}};
    Save("N", record);
    Save("F", 0.75f);
    Save("B", true);
    ASSERT_TRUE(Memory::WriteToFile());
    // A record is JSON text stored inside a JSON string, so it is escaped twice: a quote in the
    // name becomes \" in the record and \\\" in the file.
    EXPECT_NE(ReadFile(SavePath()).find(R"(\"Name\":\"say \\\"hi\\\")"), std::string::npos)
        << ReadFile(SavePath());
    Memory::ClearAll();
    ASSERT_TRUE(Memory::ReadFromFile());
    Nested back = Load<Nested>("N");
    EXPECT_EQ(back.Name, record.Name);
    EXPECT_EQ(back.Step, 2);
    EXPECT_TRUE(back.Done);
    ASSERT_EQ(back.Scores.size(), 2u);
    EXPECT_EQ(back.Scores[1].Score, 0.1f);
    EXPECT_EQ(back.Best.Score, 250);
    EXPECT_EQ(Load<float>("F").Data(), 0.75f);
    EXPECT_TRUE(Load<bool>("B").Data());
    // A bool is kept as the bare word True, not as the lower-case JSON literal.
    EXPECT_EQ(*Memory::Find("B"), "True");
}

TEST_F(MemoryStore, RecordTextsReadLeniently) {
    // Scores is missing, Unknown has no member to go to, and Best is an empty object; none of this
    // makes the record count as damaged.
    Memory::Store("N", R"({"Step":3,"Unknown":[1,2],"Best":{}})");
    Memory::Store("BAD", R"({"Step":"three"})");
    Memory::Store("F", "0,75");
    Nested n = Load<Nested>("N");
    EXPECT_EQ(n.Step, 3) << "unknown members are ignored, missing ones keep defaults";
    // The wrong type comes before the good field, so the test shows that reading goes on past the
    // failure.
    Memory::Store("PART", R"({"Step":"three","Name":"kept"})");
    EXPECT_EQ(Load<Nested>("BAD").Data().Step, 0);
    EXPECT_TRUE(log.Contains("The record under key BAD reads only in part"));
    Nested part = Load<Nested>("PART");
    EXPECT_EQ(part.Name, "kept") << "a field of the wrong type costs that field, not the record";
    (void)Load<Nested>("PART").Data();
    // One warning for BAD and one for PART, although PART was loaded twice; N gave none.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2) << "each record is reported once";
    EXPECT_EQ(*Memory::Find("BAD"), R"({"Step":"three"})") << "kept until its owner stores again";
    EXPECT_EQ(Load<float>("F").Data(), 0.75f) << "the legacy decimal comma";
}

TEST_F(MemoryStore, FileFormat) {
    EXPECT_EQ(Memory::ToFileText(), "{\n    \"_values\": []\n}");
    // A string is stored as quoted JSON too, so x becomes "x" and its quotes are escaped in the
    // file. The layout is compared in full: four spaces per level, Key before Value.
    Save("LAST_LOGIN", std::string("x"));
    Save("S", Score{1.5f});
    EXPECT_EQ(Memory::ToFileText(),
              "{\n    \"_values\": [\n        {\n            \"Key\": \"LAST_LOGIN\",\n            "
              "\"Value\": \"\\\"x\\\"\"\n"
              "        },\n        {\n            \"Key\": \"S\",\n            \"Value\": "
              "\"{\\\"Score\\\":1.5}\"\n        }\n    ]\n}");
}

TEST_F(MemoryStore, FileEventsAreLogged) {
    // No file exists at this point; reading creates one and still reports success.
    ASSERT_TRUE(Memory::ReadFromFile());
    EXPECT_TRUE(log.Contains("<color=yellow>[MEMORY]</color>: Save file created"));
    EXPECT_TRUE(log.Contains("<color=yellow>[MEMORY]</color>: Read completed"));
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
    ASSERT_TRUE(Memory::WriteToFile());
    EXPECT_TRUE(log.Contains("<color=yellow>[MEMORY]</color>: Write completed"));
}

TEST_F(MemoryStore, LevelNoneLogsOnlyActionExceptions) {
    MemorySettings::OverrideLevelForTests(MemorySettings::DebugMode::None);
    // The one thing expected to reach the log at this level; loading, reading, writing and
    // clearing must add nothing to it.
    Memory::AddBeforeSaved([] { throw std::runtime_error("saver broke"); });
    Save("A", Score{1});
    (void)Load<Score>("A").Data();
    ASSERT_TRUE(Memory::ReadFromFile());
    ASSERT_TRUE(Memory::WriteToFile());
    Memory::ClearAll();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Exception);
}

TEST_F(MemoryStore, DeleteFileRemovesSaveAndBackupButNotTheStore) {
    // Called with no files there, to show that deletion copes with their absence.
    Memory::DeleteFile();
    Save("A", Score{1});
    ASSERT_TRUE(Memory::WriteToFile());
    // The backup comes from a read at the start of a run and not from a write, so the test
    // imitates a fresh start before it looks for one.
    Memory::ResetForTests();
    ASSERT_TRUE(Memory::ReadFromFile());
    ASSERT_TRUE(std::filesystem::exists(BackupPath()));
    Memory::DeleteFile();
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    EXPECT_FALSE(std::filesystem::exists(BackupPath())) << "else the next read would bring the save back";
    EXPECT_TRUE(Memory::Contains("A"));
}

// The backup is the file the run started from: one bad run can be undone however often it wrote.
TEST_F(MemoryStore, BackupIsTheFileReadAtStartAndWritesNeverTouchIt) {
    // Written on one line, unlike the store's indented layout, so a byte comparison tells a copy
    // of this file from one the store wrote itself.
    const std::string start = R"({"_values":[{"Key":"ROUND","Value":"1"}]})";
    WriteFile(SavePath(), start);
    ASSERT_TRUE(Memory::ReadFromFile());
    EXPECT_EQ(ReadFile(BackupPath()), start);
    // Six writes, rounds 2 to 7; the last is what save.json must hold below, while the backup
    // stays at 1.
    for (int round = 2; round < 8; ++round) {
        Save("ROUND", round);
        ASSERT_TRUE(Memory::WriteToFile());
    }
    ASSERT_TRUE(Memory::ReadFromFile()) << "a read after the run's own write";
    EXPECT_EQ(ReadFile(BackupPath()), start) << "neither the writes nor a later read replace it";
    EXPECT_NE(ReadFile(SavePath()).find("\"Value\": \"7\""), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder / "save.json.tmp"));
}

// A record that does not read stays as it was while its owner stores only what it made from defaults.
TEST_F(MemoryStore, AnUnreadableRecordIsKeptUntilItsOwnerHasSomethingNew) {
    // Neither value is valid JSON: one is a bare word, the other an array that is never closed.
    // The file around them is well formed, so the read succeeds and the trouble appears at Load.
    WriteFile(SavePath(), R"({"_values":[{"Key":"S","Value":"garbage"},{"Key":"D","Value":"[1"}]})");
    ASSERT_TRUE(Memory::ReadFromFile());
    EXPECT_EQ(Load<Score>("S").Data().Score, 0);
    EXPECT_EQ(Load<Score>("S").Data().Score, 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "logged once";
    Save("S", Score{0});
    Save("S", Score{0});
    EXPECT_EQ(*Memory::Find("S"), "garbage") << "the default is nothing new";
    (void)Load<std::vector<int>>("D").Data();
    // This differs from the empty default, yet being the first store after the failed load it
    // counts as derived from that default, and repeating it changes nothing. The {6} further down
    // differs from it and is accepted.
    Save("D", std::vector<int>{4, 5});
    Save("D", std::vector<int>{4, 5});
    EXPECT_EQ(*Memory::Find("D"), "[1") << "nor is the owner's first store, made from the default";
    // The kept text goes into the new file as well, so an unreadable record survives the write.
    ASSERT_TRUE(Memory::WriteToFile());
    EXPECT_NE(ReadFile(SavePath()).find(R"("Value": "garbage")"), std::string::npos);
    Save("S", Score{3});
    EXPECT_EQ(*Memory::Find("S"), R"({"Score":3.0})") << "progress replaces it";
    Save("D", std::vector<int>{6});
    EXPECT_EQ(*Memory::Find("D"), "[6]");
}

// Keys and texts that are not UTF-8 are refused at the store, so the file always reads back; in a file,
// such an entry costs itself alone.
TEST_F(MemoryStore, TextThatIsNotUtf8NeverReachesTheFileAndCostsOnlyItsEntry) {
    Save("GOOD", 1);
    // The byte ff occurs nowhere in UTF-8, and c3 opens a two-byte sequence that the next key
    // leaves unfinished.
    Save("BAD\xff", 2);
    Memory::Store("ALSO\xc3", "3");
    EXPECT_EQ(Memory::Keys(), std::vector<std::string>{"GOOD"});
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    ASSERT_TRUE(Memory::WriteToFile());
    // Entries 0 and 4 are good. Entry 1 has a bad byte in its key, entry 2 escapes half of a
    // surrogate pair, which has no UTF-8 form, and entry 3 is a number. The messages count from 0,
    // over the skipped entries too.
    WriteFile(SavePath(), "{\"_values\":[{\"Key\":\"A\",\"Value\":\"1\"},{\"Key\":\"B\xfe\",\"Value\":\"2\"},"
                          "{\"Key\":\"C\",\"Value\":\"\\ud800\"},7,{\"Key\":\"D\",\"Value\":\"4\"}]}");
    ASSERT_TRUE(Memory::ReadFromFile());
    EXPECT_EQ(Memory::Keys(), (std::vector<std::string>{"A", "D"}));
    EXPECT_TRUE(log.Contains("_values[1].Key is not UTF-8"));
    EXPECT_TRUE(log.Contains("_values[3] is not an object"));
}

TEST_F(MemoryStore, FailedWriteIsReportedAndKeepsTheOldFile) {
    Save("ROUND", 1);
    ASSERT_TRUE(Memory::WriteToFile());
    // A directory where the temporary file goes makes the write fail, also for root.
    std::filesystem::create_directory(folder / "save.json.tmp");
    // From here the store holds 2 while the file holds 1, so the file read below shows whether the
    // failed write touched it.
    Save("ROUND", 2);
    EXPECT_FALSE(Memory::WriteToFile());
    EXPECT_TRUE(log.Contains("Write failed"));
    EXPECT_NE(ReadFile(SavePath()).find("\"Value\": \"1\""), std::string::npos);
    std::filesystem::remove(folder / "save.json.tmp");
    EXPECT_TRUE(Memory::WriteToFile()) << "saving goes on once the disk allows it";
}

namespace {
// One row of the recovery table: the files found at the start, and what reading them must give. A
// null pointer means no file, while an empty string means a file of zero length.
struct ReadCase {
    const char* name;
    const char* main;    // nullptr: no save.json
    const char* backup;  // nullptr: no backup
    bool readable;       // ReadFromFile's answer
    const char* round;   // ROUND after the read (nullptr: absent)
    int setAside;        // files named save.json*.corrupt-*
};

// Serves as the backup in the table, so finding ROUND as 1 proves the backup was read.
const char* const GOOD1 = R"({"_values":[{"Key":"ROUND","Value":"1"}]})";
// The same shape behind the three bytes of a UTF-8 byte order mark, with round 2 so that the main
// file can be told from the backup.
const char* const GOOD2 = "\xEF\xBB\xBF{\"_values\":[{\"Key\":\"ROUND\",\"Value\":\"2\"}]}";

// Nested 10,000 levels, then another member.
const std::string DEEP = std::string(R"({"_values": [{"Key": "X", "Deep": )") + std::string(10000, '[') +
                         std::string(10000, ']') + R"(, "Value": "1"}]})";

// Must stay below DEEP, whose characters it points to: objects in one source file are initialised
// in order of definition. An empty main file is accepted as a first start when no backup exists,
// but with a backup it counts as broken, is set aside and the backup is read. A missing main file
// leaves nothing to set aside, and two broken files give 2.
const ReadCase READ_CASES[] = {
    {"NoFiles", nullptr, nullptr, true, nullptr, 0},
    {"GoodWithByteOrderMark", GOOD2, nullptr, true, "2", 0},
    {"EmptyFirstStartFile", "", nullptr, true, nullptr, 0},
    {"EmptyMainReadsBackup", "", GOOD1, true, "1", 1},
    {"TornMainReadsBackup", R"({"_values":[{"Key":"ROUND","Va)", GOOD1, true, "1", 1},
    {"WrongShapeReadsBackup", R"({"_values":{"Key":"ROUND"}})", GOOD1, true, "1", 1},
    {"DeepNestingIsRefused",
     "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]",
     GOOD1, true, "1", 1},
    {"MissingMainReadsBackup", nullptr, GOOD1, true, "1", 0},
    {"NullValuesReadsBackup", R"({"_values": null})", GOOD1, true, "1", 1},
    {"TwoValuesReadsBackup", R"({"_values": [{"Key":"ROUND","Value":"3"}], "_values": []})", GOOD1, true, "1", 1},
    {"DeepValueThenAMemberReadsBackup", DEEP.c_str(), GOOD1, true, "1", 1},
    {"UnreadableWithoutBackup", "garbage", nullptr, false, nullptr, 1},
    {"BothUnreadable", "garbage", "", false, nullptr, 2},
};

class MemoryRead : public MemoryTest::MemoryCase, public ::testing::WithParamInterface<ReadCase> {};
}  // namespace

TEST_P(MemoryRead, RecoversWithoutOverwritingAnything) {
    const ReadCase& c = GetParam();
    // Tests the pointer and not the length, so the empty string still creates a file.
    if (c.main) WriteFile(SavePath(), c.main);
    if (c.backup) WriteFile(BackupPath(), c.backup);
    EXPECT_EQ(Memory::ReadFromFile(), c.readable);
    const std::string* round = Memory::Find("ROUND");
    if (c.round) {
        ASSERT_NE(round, nullptr);
        EXPECT_EQ(*round, c.round);
    } else {
        EXPECT_EQ(round, nullptr);
    }
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.find(".corrupt-") == std::string::npos) continue;
        ++aside;
        // A set-aside backup has .bak in its name and so fails this test; just the main file is
        // compared with its former content.
        if (name.rfind("save.json.corrupt-", 0) == 0) {
            EXPECT_EQ(ReadFile(entry.path()), c.main) << "moved, never changed";
        }
    }
    EXPECT_EQ(aside, c.setAside);
    if (c.setAside > 0) {
        EXPECT_TRUE(log.Contains("set aside as save.json"));
    }

    // After whatever recovery took place, a new save must be written and read back, and a ROUND
    // taken from the backup must be part of it.
    Save("AFTER", 1);
    EXPECT_TRUE(Memory::WriteToFile()) << "saving goes on";
    Memory::ClearAll();
    EXPECT_TRUE(Memory::ReadFromFile());
    EXPECT_TRUE(Memory::Contains("AFTER"));
    EXPECT_EQ(Memory::Contains("ROUND"), c.round != nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, MemoryRead, ::testing::ValuesIn(READ_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MemoryStore, SettingsAssetSetsTheLevel) {
    // The fixture overrides the level with the same value that is expected below; unless this is
    // lifted, the check would pass without the asset being read.
    MemorySettings::OverrideLevelForTests(std::nullopt);
    ASSERT_NE(MemorySettings::Instance(), nullptr) << "data/resources/Memory/Memory settings.json";
    EXPECT_EQ(MemorySettings::CurrentLevel(), MemorySettings::DebugMode::Defualt);
}
