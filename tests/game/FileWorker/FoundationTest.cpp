/*
 * Runs the game's whole start-up over its real data and a save file, then checks which scene
 * opens, what the file holds and how often it was written. The fixture clears old scenes and hooks
 * and registers the game's types and start-up steps; Start then runs the hooks and enough frames
 * for the loader to move on. Writes are counted from the log, so a count covers everything since
 * the test began.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/Data/Resources.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Scenes/Startup.h"
#include "game/Core/Economics/Currency.h"
#include "game/Core/GameLoader/GameLoader.h"
#include "game/FileWorker/Foundation.h"
#include "game/Setup/GameSetup.h"
#include "libs/MemorySaveSystem/Load.h"
#include "libs/MemorySaveSystem/Save.h"
#include "tests/libs/MemorySaveSystem/MemoryFixture.h"

namespace {
using Korvath::GameLoader;
using MemorySaveSystem::Memory;
using ::testing::IsSupersetOf;

// The game's start-up over the real data/: the hooks, the loader scene and its step's scene.
class Foundation : public MemoryTest::MemoryCase {
protected:
    void SetUp() override {
        MemoryCase::SetUp();
        Engine::Resources::UnloadAll();
        Engine::SceneManager::Reset();
        Engine::Startup::Clear();
        // The scenes name components of every library.
        Game::RegisterAllTypes();
        Game::RegisterFoundation();
    }
    void TearDown() override {
        Engine::Startup::Clear();
        Engine::SceneManager::Reset();
        MemoryCase::TearDown();
    }
    // Runs start-up and the frames the loader's scene load needs.
    void Start() {
        // A failed ASSERT leaves only this helper, so the calling test still goes on to its own
        // checks.
        ASSERT_TRUE(Engine::Startup::Run());
        for (int i = 0; i < 4; ++i) Engine::PlayerLoop::RunFrame();
    }
    // Reads the file on disk and not Memory, so a key is listed only once it has really been
    // written.
    std::vector<std::string> FileKeys() {
        std::vector<std::string> keys;
        auto json = nlohmann::ordered_json::parse(ReadFile(SavePath()));
        for (const auto& entry : json["_values"]) keys.push_back(entry["Key"]);
        return keys;
    }
    // The count rests on the wording of the log line; if that message changes, this returns 0.
    int Writes() {
        int count = 0;
        for (const auto& line : log.Lines())
            if (line.text.find("Write completed") != std::string::npos) ++count;
        return count;
    }
    void StoreFile(const std::string& key, const std::string& value) {
        Memory::ResetForTests();
        Memory::Store(key, value);
    }
};
}  // namespace

TEST_F(Foundation, FirstStartCreatesTheFileAndBeginsTheTutorial) {
    Start();
    EXPECT_TRUE(log.Contains("Save file created"));
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().GetName(), "TutorialDig");
    EXPECT_EQ(GameLoader::LoadedStep, GameLoader::Step::None);
    // There are two savers, so two scene loads give 2 * 2 = 4 writes.
    EXPECT_EQ(Writes(), 4) << "the loader's load and the step's load each write once per saver";
    EXPECT_THAT(FileKeys(), IsSupersetOf({"LAST_LOGIN", "TUTURIAL_PROGRESS", "SOFT_CURRENCY",
                                          "SOLID_CURRENCY", "LOCATION_CURRENCY"}));
    for (const char* name : {"[Game saver]", "-L Game saver", "-L Real time calculator"})
        EXPECT_NE(Engine::World::Find(name), nullptr) << name;
}

TEST_F(Foundation, StoredStepPicksTheSceneAndNewGameClears) {
    // storedBack is the step expected after start-up, both in LoadedStep and in the saved record.
    // cleared tells whether the start wiped the records of scene components.
    struct Case {
        const char* stored;
        const char* scene;
        int storedBack;
        bool cleared;
    };
    // Steps -1 and 0 begin a new game: 0 is stored back and the quest record goes. Steps 1 and 2
    // are kept as they are, and 7 is brought down to 2 with the records left alone.
    const Case cases[] = {
        {"{\"Step\":-1}", "TutorialDig", 0, true},  {"{\"Step\":0}", "TutorialDig", 0, true},
        {"{\"Step\":1}", "TutorialCamp", 1, false}, {"{\"Step\":2}", "Hub", 2, false},
        {"{\"Step\":7}", "Hub", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Memory::ResetForTests();
        Memory::Store("TUTURIAL_PROGRESS", c.stored);
        Memory::Store("SOFT_CURRENCY", "{\"Score\":250}");
        Memory::Store("QUEST_SAVE_ID:first", "{}");
        ASSERT_TRUE(Memory::WriteToFile());
        // Once the file is written, the loop, the loaded assets and Memory are all reset, so the
        // values checked after Start have to come from the file and not from this case's
        // preparation or the case before.
        Engine::PlayerLoop::Reset();
        Engine::Resources::UnloadAll();
        Memory::ResetForTests();
        Start();
        EXPECT_EQ(Engine::SceneManager::GetActiveScene().GetName(), c.scene);
        EXPECT_EQ(static_cast<int>(GameLoader::LoadedStep), c.storedBack);
        ASSERT_TRUE(Memory::Contains("TUTURIAL_PROGRESS"));
        EXPECT_EQ(MemorySaveSystem::Load<GameLoader::SaveData>("TUTURIAL_PROGRESS").Data().Step,
                  static_cast<GameLoader::Step>(c.storedBack));
        EXPECT_EQ(Memory::Contains("QUEST_SAVE_ID:first"), !c.cleared) << "records of scene components";
        auto* coins = Engine::Resources::Load<Core::Economics::SoftCurrency>("Economics/Coins");
        ASSERT_NE(coins, nullptr);
        EXPECT_EQ(coins->Value(), 250) << "read before the clear, kept by a new game";
        EXPECT_EQ(MemorySaveSystem::Load<Core::Economics::Currency::SaveData>("SOFT_CURRENCY").Data().Score,
                  250);
    }
}

TEST_F(Foundation, PauseAndResumeEachWriteOncePerSaver) {
    Start();
    // Only differences from this count are checked, so the writes of start-up do not matter. With
    // two savers, pause brings it to +2, resume to +4 and quitting to +6.
    int before = Writes();
    Engine::PlayerLoop::SetApplicationPaused(true);
    EXPECT_EQ(Writes(), before + 2);
    Engine::PlayerLoop::SetApplicationPaused(false);
    EXPECT_EQ(Writes(), before + 4);
    Engine::PlayerLoop::Quit();
    EXPECT_EQ(Writes(), before + 6);
}

TEST_F(Foundation, ThrowingListenersDoNotStopTheWrites) {
    // Both throwing listeners are in place before Start, so they fire during its scene changes and
    // saves. The usual 4 writes show that an exception is logged and does not break off the save
    // around it.
    auto early = Engine::World::ActiveSceneChanged().Add(
        [](Engine::Scene*, Engine::Scene*) { throw std::runtime_error("scene listener broke"); });
    Memory::AddBeforeSaved([] { throw std::runtime_error("before-save broke"); });
    Start();
    EXPECT_TRUE(log.Contains("scene listener broke"));
    EXPECT_TRUE(log.Contains("before-save broke"));
    EXPECT_EQ(Writes(), 4);
    EXPECT_THAT(FileKeys(), IsSupersetOf({"LAST_LOGIN", "SOFT_CURRENCY"}));
}

TEST_F(Foundation, UnreadableFileIsSetAsideAndSavingGoesOn) {
    // The text breaks off inside a string, as after an interrupted write, so it cannot be parsed.
    // One set-aside copy is expected, followed by the same 4 writes as in a normal start.
    WriteFile(SavePath(), "{\"_values\": [ {\"Key\": \"SOFT_CUR");
    Start();
    EXPECT_EQ(CountFiles("save.json.corrupt-"), 1);
    EXPECT_EQ(Writes(), 4);
    EXPECT_THAT(FileKeys(), IsSupersetOf({"LAST_LOGIN", "TUTURIAL_PROGRESS"}));
}

// The scene change destroys the old scene's objects before it writes the file: a component's changes since
// the last write are stored as it goes, so the write that follows has them.
TEST_F(Foundation, ASceneComponentsLastChangesReachTheFileAtTheSceneChange) {
    // The counter saves nothing by itself. Its value reaches the file only if Store, added below
    // as a before-save listener, is called before the component is gone.
    struct Counter : Engine::Component {
        int taps = 0;
        void Store() { MemorySaveSystem::Save("TAPS", taps); }
    };
    // Only the hooks run here, without the frames of Start, so the counter is created in the
    // Loader scene that the frames below replace.
    ASSERT_TRUE(Engine::Startup::Run());
    ASSERT_EQ(Engine::World::ActiveScene().GetName(), "Loader");
    auto& counter = Engine::GameObject::Create("counter").AddComponent<Counter>();
    Memory::AddBeforeSaved(&counter, &Counter::Store);
    counter.taps = 7;
    for (int i = 0; i < 4; ++i) Engine::PlayerLoop::RunFrame();
    ASSERT_NE(Engine::World::ActiveScene().GetName(), "Loader");
    auto json = nlohmann::ordered_json::parse(ReadFile(SavePath()));
    // Stays empty when the key is missing, which fails the comparison below. The file keeps values
    // as text, so the number 7 comes back as the string 7.
    std::string taps;
    for (const auto& entry : json["_values"])
        if (entry["Key"] == "TAPS") taps = entry["Value"];
    EXPECT_EQ(taps, "7");
}
