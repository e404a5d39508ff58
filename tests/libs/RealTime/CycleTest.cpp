/*
 * Runs a Cycle on a wall clock held by the fixture and collects the count from each Triggered
 * event. AfterLoad takes the last trigger time from the save memory, and later checks come from
 * Check or from running frames, so the tests move the time first and poll afterwards.
 */
#include "libs/MemorySaveSystem/Load.h"
#include "libs/MemorySaveSystem/Save.h"
#include "libs/RealTime/Cycle.h"
#include "libs/RealTime/TimeText.h"
#include "tests/libs/MemorySaveSystem/MemoryFixture.h"

using namespace RealTimeSystem;
using namespace std::chrono;

namespace {
class CycleCase : public MemoryTest::MemoryCase {
protected:
    void SetUp() override {
        MemoryCase::SetUp();
        now = sys_days{year{2025} / 3 / 10} + hours{12};
        Engine::WallClock::SetSource([this] { return now; });
        cycle = Engine::ScriptableObject::CreateInstance<Cycle>();
        cycle->SetName("Daily");
        triggers =
            cycle->Triggered().Add([this](Cycle::TriggeredData data) { counts.push_back(data.Count); });
    }
    void TearDown() override {
        MemoryCase::TearDown();
        // The source lambda captures this fixture and must not outlive it.
        Engine::WallClock::SetSource({});
    }
    // One second of real time: the clock and the frame both move.
    void Second() {
        now += seconds{1};
        clock->Advance(1.0);
        Engine::PlayerLoop::RunFrame();
    }

    Engine::WallClock::TimePoint now;
    std::unique_ptr<Cycle> cycle;
    Engine::Connection triggers;
    std::vector<int> counts;
};
}  // namespace

TEST_F(CycleCase, CountsWholeIntervalsSinceTheSavedTrigger) {
    cycle->_hoursInterval = 1;
    // 210 minutes are 3.5 intervals of one hour: one event with count 3, and the half hour left
    // over is dropped.
    MemorySaveSystem::Save("CYCLE_SAVE:Daily", Cycle::SaveData{FormatUtc(now - minutes{210})});
    cycle->AfterLoad();
    EXPECT_EQ(counts, std::vector<int>{3});
    // Had the half hour been kept, 30 + 59 = 89 minutes would trigger here.
    now += minutes{59};
    cycle->Check();
    EXPECT_EQ(counts.size(), 1u) << "the next hour counts from the check, not from the last whole interval";
    now += minutes{1} + seconds{1};
    cycle->Check();
    EXPECT_EQ(counts, (std::vector<int>{3, 1}));
}

TEST_F(CycleCase, ExactlyOneIntervalWaitsForTheNextPoll) {
    cycle->_secondsInterval = 5;
    cycle->AfterLoad();
    for (int i = 0; i < 5; ++i) Second();
    EXPECT_TRUE(counts.empty()) << "elapsed equal to the interval does not trigger";
    // Elapsed is now 6 and then 7 seconds; both hold one whole interval of 5, so there is one
    // event with count 1.
    Second();
    Second();
    EXPECT_EQ(counts, std::vector<int>{1});
}

TEST_F(CycleCase, SavesTheTimeOfTheWriteUnderItsName) {
    cycle->_minutesInterval = 1;
    cycle->AfterLoad();
    // 42 seconds are short of the one minute interval, so the saved time cannot come from a
    // trigger.
    now += seconds{42};
    ASSERT_TRUE(MemorySaveSystem::Memory::WriteToFile());
    EXPECT_EQ(MemorySaveSystem::Load<Cycle::SaveData>("CYCLE_SAVE:Daily").Data().LastTrigger,
              "2025-03-10 12:00:42,000");

    auto local = Engine::ScriptableObject::CreateInstance<Cycle>();
    local->SetName("Local");
    local->_minutesInterval = 1;
    // With this off the cycle leaves no record under its name, even after a write.
    local->_workInRealTime = false;
    local->AfterLoad();
    ASSERT_TRUE(MemorySaveSystem::Memory::WriteToFile());
    EXPECT_FALSE(MemorySaveSystem::Memory::Contains("CYCLE_SAVE:Local"));
}

TEST_F(CycleCase, ZeroIntervalStaysOff) {
    // No interval field is set, so the total is zero and AfterLoad logs a message instead of
    // starting.
    cycle->AfterLoad();
    EXPECT_TRUE(log.Contains("longer than 0 seconds"));
    Second();
    EXPECT_TRUE(counts.empty());
    EXPECT_EQ(MemorySaveSystem::Memory::BeforeSavedCount(), 0);
}
