/*
 * Proves that killing a process while it saves leaves a complete save file. The parent test starts
 * this same executable as a child that runs just the disabled writer test, kills it at a random
 * moment, then reads the child's file and checks that its records belong to one round. Both sides
 * use one folder, passed through an environment variable, so each child continues from the round
 * the previous one left on disk.
 */
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "libs/MemorySaveSystem/Load.h"
#include "libs/MemorySaveSystem/Memory.h"
#include "libs/MemorySaveSystem/Save.h"
#include "tests/libs/MemorySaveSystem/MemoryFixture.h"

// POSIX leaves it to the program to declare this variable; unistd.h need not do so.
extern char** environ;

using namespace MemorySaveSystem;

namespace {
// 60 records with 150 characters of padding make a file of more than 9,000 characters; ROUND is
// one record more, hence RECORDS + 1 in the count below.
constexpr int RECORDS = 60;
const char* const CHILD_FOLDER = "VASTREL_SAVE_CRASH_FOLDER";

struct Piece {
    int Round = 0;
    std::string Padding;
    template <class V>
    void Reflect(V& v) {
        v("Round", Round);
        v("Padding", Padding);
    }
};

// Every write stores one whole state: all records carry the same round.
void StoreRound(int round) {
    for (int i = 0; i < RECORDS; ++i)
        Save("PIECE_" + std::to_string(i), Piece{round, std::string(150, 'a' + i % 26)});
    // This fills the store in memory; the file changes when WriteToFile runs, so a round reaches
    // the disk as one piece or not at all.
    Save("ROUND", round);
}

class MemoryCrash : public MemoryTest::MemoryCase {};

// Waits, at most a few seconds, until the file is written anew.
void WaitForAWrite(const std::filesystem::path& file) {
    std::error_code ec;
    // The overload with an error code reports a missing file without throwing; in that case the
    // file's first appearance counts as the write.
    auto before = std::filesystem::last_write_time(file, ec);
    bool existed = !ec;
    // 5000 passes of 1 ms give up after about 5 s without an error, and the caller then goes on to
    // kill the child anyway.
    for (int i = 0; i < 5000; ++i) {
        auto now = std::filesystem::last_write_time(file, ec);
        if (!ec && (!existed || now != before)) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
}  // namespace

// The child side: continues from what it reads and writes new rounds until it is killed.
TEST(MemoryCrashChild, DISABLED_WritesForever) {
    const char* folder = std::getenv(CHILD_FOLDER);
    // Without the variable the endless loop is not entered, so running the disabled tests by hand
    // still ends.
    if (folder == nullptr) GTEST_SKIP();
    Engine::Paths::SetDataFolder(folder);
    MemorySettings::OverrideLevelForTests(MemorySettings::DebugMode::None);
    Memory::ReadFromFile();
    // Reads 0 when no round was saved yet, so the first one written is 1.
    int round = Load<int>("ROUND").Data();
    for (;;) {
        StoreRound(++round);
        Memory::WriteToFile();
    }
}

TEST_F(MemoryCrash, KillDuringWritesLeavesAWholeEarlierState) {
    // The fixed seed repeats the same series of delays, though the point a child has reached at
    // the kill still varies with the machine.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayMs(3, 40);
    // On Linux this link names the running executable.
    std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=MemoryCrashChild.DISABLED_WritesForever";
    std::string alsoDisabled = "--gtest_also_run_disabled_tests";
    std::vector<std::string> env;
    // Entries that begin with the variable's name are dropped, so the child finds only the value
    // appended below.
    for (char** e = environ; *e != nullptr; ++e)
        if (std::string(*e).rfind(CHILD_FOLDER, 0) != 0) env.emplace_back(*e);
    env.push_back(std::string(CHILD_FOLDER) + "=" + folder.string());
    std::vector<char*> envp;
    // These pointers lead into the strings of env, which must not change until the last spawn; the
    // null pointer marks the end of the list.
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    // Standard output and error of the child are discarded, keeping its messages out of the
    // parent's report.
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    int lastRound = 0;
    int killsMidRun = 0;
    const int kills = 30;
    for (int kill = 0; kill < kills; ++kill) {
        char* argv[] = {exe.data(), filter.data(), alsoDisabled.data(), nullptr};
        pid_t child = 0;
        ASSERT_EQ(posix_spawn(&child, exe.c_str(), &quiet, nullptr, argv, envp.data()), 0);
        // Most times let the child get past its start-up (whose length depends on the machine's load) to its
        // first write, then kill it at a random moment of its loop.
        if (kill % 5 != 0) WaitForAWrite(SavePath());
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Reaps the child and makes sure it is gone, so nobody writes while the parent reads.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (WIFSIGNALED(status)) ++killsMidRun;

        // Empties the parent's store, so that the checks see what the file holds and not the
        // previous pass.
        Memory::ResetForTests();
        ASSERT_TRUE(Memory::ReadFromFile()) << "kill " << kill;
        int round = Load<int>("ROUND").Data();
        EXPECT_GE(round, lastRound) << "a save went back in time at kill " << kill;
        // Round 0 means no child has completed a write yet, so there are no records to compare.
        if (round > 0) {
            ASSERT_EQ(Memory::Count(), RECORDS + 1) << "kill " << kill;
            for (int i = 0; i < RECORDS; ++i)
                ASSERT_EQ(Load<Piece>("PIECE_" + std::to_string(i)).Data().Round, round)
                    << "torn state at kill " << kill;
        }
        lastRound = round;
    }
    posix_spawn_file_actions_destroy(&quiet);
    RecordProperty("rounds", lastRound);
    EXPECT_EQ(CountFiles("save.json.corrupt"), 0) << "no write ever left a broken save.json";
    EXPECT_GT(lastRound, kills) << "the children made progress";
    // A child that ended by itself, for instance by skipping, would leave this count short.
    EXPECT_EQ(killsMidRun, kills);
}
