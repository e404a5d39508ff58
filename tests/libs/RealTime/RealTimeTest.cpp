/*
 * Tests the object that works out how long the player was away, between two runs or during a
 * pause, and announces the seconds through TimePassed. Offline time is the gap between the saved
 * login text and the fixture's movable wall clock. Nothing is announced before the first frame;
 * after it, each resume adds one announcement. A span that is negative or cannot be read counts as
 * zero.
 */
#include "engine/Core/GameObject.h"
#include "libs/MemorySaveSystem/Load.h"
#include "libs/MemorySaveSystem/Save.h"
#include "libs/RealTime/RealTime.h"
#include "libs/RealTime/TimeText.h"
#include "tests/libs/MemorySaveSystem/MemoryFixture.h"

using namespace RealTimeSystem;
using namespace std::chrono;
using MemorySaveSystem::Memory;

namespace {
class RealTimeCase : public MemoryTest::MemoryCase {
protected:
    void SetUp() override {
        MemoryCase::SetUp();
        now = sys_days{year{2025} / 3 / 10} + hours{12};
        // The lambda reads the member at each call, so changing now moves the wall clock at once.
        Engine::WallClock::SetSource([this] { return now; });
    }
    void TearDown() override {
        Engine::WallClock::SetSource({});
        MemoryCase::TearDown();
    }
    // Creates the clock and records what it announces.
    RealTime& Start() {
        RealTime::Init();
        RealTime& clock = *RealTime::Instance();
        // Must be attached before a frame runs, or the offline announcement would be missed.
        connection = clock.TimePassed().Add([this](float seconds) { announced.push_back(seconds); });
        return clock;
    }

    Engine::WallClock::TimePoint now;
    std::vector<float> announced;
    Engine::Connection connection;
};

struct OfflineCase {
    const char* name;
    std::optional<std::string> saved;  // LAST_LOGIN text; none: no record
    float expected;
    bool warns;
};

class RealTimeOffline : public RealTimeCase, public ::testing::WithParamInterface<OfflineCase> {};

// Now is 12:00, so a login at 10:00 gives 2 * 3600 = 7200 seconds. A missing record is a normal
// first start and stays quiet; a later time or unreadable text also gives 0 but logs one warning.
const OfflineCase OFFLINE_CASES[] = {
    {"FirstStart", std::nullopt, 0, false},
    {"TwoHoursAgo", "2025-03-10 10:00:00,000", 7200, false},
    {"ClockSetBack", "2025-03-10 13:00:00,000", 0, true},
    {"Unreadable", "10.03.2025 10:00:00", 0, true},
    {"Empty", "", 0, true},
};
}  // namespace

TEST_P(RealTimeOffline, AnnouncesOfflineSecondsBeforeTheFirstFrame) {
    const OfflineCase& c = GetParam();
    // Tests whether a record exists, not whether it has text, so the Empty case does save a
    // record.
    if (c.saved) MemorySaveSystem::Save(RealTime::SAVE_KEY, RealTime::SaveData{*c.saved});
    RealTime& clock = Start();
    EXPECT_TRUE(announced.empty()) << "not before the first frame";
    Engine::PlayerLoop::RunFrame();
    // One announcement is due in every case, even when the result is 0.
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_FLOAT_EQ(announced[0], c.expected);
    EXPECT_FLOAT_EQ(clock.SecondsPassed(), c.expected);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), c.warns ? 1 : 0);
    EXPECT_EQ(clock.GetGameObject().GetName(), "-L Real time calculator");
}

INSTANTIATE_TEST_SUITE_P(Cases, RealTimeOffline, ::testing::ValuesIn(OFFLINE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RealTimeCase, SavesTheTimeOfEveryWrite) {
    Start();
    Engine::PlayerLoop::RunFrame();
    // The record must follow the write at 12:05, not the start at 12:00.
    now += minutes{5};
    ASSERT_TRUE(Memory::WriteToFile());
    auto saved = MemorySaveSystem::Load<RealTime::SaveData>(RealTime::SAVE_KEY).Data();
    EXPECT_EQ(saved.DateTime, "2025-03-10 12:05:00,000");
}

TEST_F(RealTimeCase, PauseAndResumeAnnounceThePause) {
    Start();
    Engine::PlayerLoop::SetApplicationPaused(true);
    now += seconds{30};
    Engine::PlayerLoop::SetApplicationPaused(false);
    EXPECT_TRUE(announced.empty()) << "pause and resume before the first frame are ignored";

    Engine::PlayerLoop::RunFrame();
    Engine::PlayerLoop::SetApplicationPaused(true);
    now += seconds{90};
    Engine::PlayerLoop::SetApplicationPaused(false);
    // Entry 0 is the offline time from the first frame. The ignored 30 seconds are not added to
    // the 90 either.
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_FLOAT_EQ(announced[1], 90);

    Engine::PlayerLoop::SetApplicationPaused(true);
    // The difference is -3600 seconds; it is raised to 0 but still announced.
    now -= hours{1};
    Engine::PlayerLoop::SetApplicationPaused(false);
    ASSERT_EQ(announced.size(), 3u);
    EXPECT_FLOAT_EQ(announced[2], 0) << "a clock set back during the pause";
}
