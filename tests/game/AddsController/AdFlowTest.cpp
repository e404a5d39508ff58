/*
 * Runs rewarded-ad requests against a simulated ad network and checks who gets a reward, how many
 * requests fail and how many ads stay loaded. The table test scripts load results and viewer
 * actions, plays a list of steps through the buttons, then compares counters with the expected
 * ones. The second test repeats requests a thousand times with mixed endings, pauses and scene
 * changes to show that loaded ads do not pile up. Scripted results have to be queued before the
 * app is initialized, because that is when loading begins.
 */
#include <gmock/gmock.h>

#include "engine/Core/PlayerLoop.h"
#include "tests/game/AddsController/AdsFixture.h"

namespace {
using namespace Korvath::Advertisement;
using Engine::AdLoadOutcome;
using Engine::AdViewerAction;

// The steps a case can be built from; Play carries them out in order.
enum class Do {
    PressA,
    PressB,
    PressBoth,    // two requests in the same frame
    Frames,       // n frames of 1/60 s
    Seconds,      // n seconds of frames
    CloseHouse,   // waits out the close delay and taps the house panel's close button
    ChangeScene,  // a new scene with its own facade and buttons
    Background,   // the application is sent away and comes back
    AdsOff,       // the facade's AddIsEnabled off
    Expire,       // every loaded full-screen ad expires
};
// The count n is read only for Frames and Seconds; the other steps ignore it.
struct Step {
    Do what;
    int n = 0;
};

// One script and the state expected after it. Empty loads and viewers mean the default course: the
// ad fills and is watched to the end.
struct Case {
    const char* name;
    std::vector<AdLoadOutcome> loads;     // the rewarded loads in order; later ones fill
    std::vector<AdViewerAction> viewers;  // the viewers of the network ads in order; later ones watch
    std::vector<Step> steps;
    int rewardsA;
    int rewardsB;
    int failures;
    int liveAds;  // the rewarded ad loaded for the next request, unless none could load
    float timeScale = 1;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class AdFlowTest : public AdsTest::AdsTest, public ::testing::WithParamInterface<Case> {
protected:
    void Play(const Case& c) {
        // Queued before InitializeApp, since the first load starts there and would otherwise miss
        // its scripted result.
        for (AdLoadOutcome load : c.loads) Engine::AdNetwork::ScriptLoad(Engine::AdFormat::Rewarded, load);
        for (AdViewerAction viewer : c.viewers) Engine::AdNetwork::ScriptViewer(viewer);
        AdsInit::InitializeApp();
        Build();
        // A load takes 3 frames, so after 5 the first result is in and the steps start from a
        // settled state.
        for (int i = 0; i < 5; ++i) Frame();
        for (const Step& step : c.steps) {
            switch (step.what) {
                case Do::PressA:
                    Press(buttonA);
                    break;
                case Do::PressB:
                    Press(buttonB);
                    break;
                case Do::PressBoth:
                    // Calls ShowAd directly because a tap runs frames of its own, which would put
                    // the two requests in different frames.
                    buttonA->ShowAd();
                    buttonB->ShowAd();
                    break;
                case Do::Frames:
                    for (int i = 0; i < step.n; ++i) Frame();
                    break;
                case Do::Seconds:
                    Run(step.n);
                    break;
                case Do::CloseHouse:
                    EXPECT_TRUE(CloseHousePanel()) << "a house panel is open";
                    break;
                case Do::ChangeScene:
                    ChangeScene("Next");
                    // The scene change destroyed the facade and both buttons, so they are made
                    // anew; later presses go to the new ones.
                    Build();
                    Frame();
                    break;
                case Do::Background:
                    Engine::PlayerLoop::SetApplicationPaused(true);
                    Frame();
                    Engine::PlayerLoop::SetApplicationPaused(false);
                    break;
                case Do::AdsOff:
                    shower->AddIsEnabled = false;
                    break;
                case Do::Expire: {
                    // Starts from the current options so that the fixture's fill rate and
                    // latencies stay as they are and only the expiry changes.
                    Engine::AdNetworkOptions options = Engine::AdNetwork::Options();
                    options.expiryFrames = 1;
                    Engine::AdNetwork::SetOptions(options);
                    // Two frames carry the waiting ad past its one-frame life before the next step
                    // asks for it.
                    Frame();
                    Frame();
                    break;
                }
            }
        }
        // Lets the last request finish and its successor load: 2 frames of viewing and 3 of
        // loading fit well within 10.
        for (int i = 0; i < 10; ++i) Frame();
    }
    // The reward counters belong to the test, not to the buttons, so they keep adding up when a
    // scene change leads to a second Build.
    void Build() {
        shower = &Shower();
        buttonA = &AdButtonAt("A", {0, 0}, rewardsA);
        buttonB = &AdButtonAt("B", {400, 0}, rewardsB);
    }
    void Press(const Engine::Ref<::AdsTest::RewardButton>& button) {
        // The assertion leaves only this helper, so a dead button is reported and not dereferenced
        // while the remaining steps still run.
        ASSERT_TRUE(button) << "the button is alive";
        TapRect(*button->GetGameObject().GetComponent<Engine::RectTransform>());
    }

    // These are Refs and not plain pointers because a scene change destroys the objects; Press can
    // then test whether its button still exists.
    Engine::Ref<AdShower> shower;
    Engine::Ref<::AdsTest::RewardButton> buttonA;
    Engine::Ref<::AdsTest::RewardButton> buttonB;
    int rewardsA = 0;
    int rewardsB = 0;
};

// Network ads load in 3 frames and the unattended viewer acts 2 frames after the ad opens.
const Case CASES[] = {
    {"ads off: granted at once", {}, {}, {{Do::AdsOff}, {Do::PressA}}, 1, 0, 0, 1},
    {"watched to the end", {}, {}, {{Do::PressA}}, 1, 0, 0, 1},
    {"closed early: nothing now and nothing later",
     {},
     {AdViewerAction::CloseEarly},
     {{Do::PressA}, {Do::Frames, 10}, {Do::PressB}},
     0,
     1,
     1,
     1},
    {"fails to show: the house panel stands in",
     {},
     {AdViewerAction::FailToShow},
     {{Do::PressA}, {Do::Frames, 10}, {Do::CloseHouse}},
     1,
     0,
     0,
     1},
    {"no fill: house panel, then a network ad after the retry",
     {AdLoadOutcome::NoFill},
     {},
     {{Do::PressA}, {Do::CloseHouse}, {Do::Seconds, 3}, {Do::PressB}},
     1,
     1,
     0,
     1},
    {"network error: house panel",
     {AdLoadOutcome::NetworkError},
     {},
     {{Do::PressA}, {Do::CloseHouse}},
     1,
     0,
     0,
     1},
    {"expired ad: house panel, and a fresh load",
     {},
     {},
     {{Do::Expire}, {Do::PressA}, {Do::CloseHouse}},
     1,
     0,
     0,
     1},
    {"pause before the ad: the renewed wrapper serves it",
     {},
     {},
     {{Do::Background}, {Do::Frames, 10}, {Do::PressA}},
     1,
     0,
     0,
     1},
    {"two ads in a row, each through the background",
     {},
     {},
     {{Do::PressA}, {Do::Frames, 10}, {Do::PressB}},
     1,
     1,
     0,
     1},
    {"two requests at once: the second is turned away", {}, {}, {{Do::PressBoth}}, 1, 0, 1, 1},
    {"scene change during a network ad: the gone button gets nothing",
     {},
     {},
     {{Do::PressA}, {Do::Frames, 1}, {Do::ChangeScene}, {Do::Frames, 10}, {Do::PressA}},
     1,
     0,
     0,
     1},
    {"scene change during the house panel: no reward, time runs",
     {AdLoadOutcome::NoFill},
     {},
     {{Do::PressA}, {Do::ChangeScene}},
     0,
     0,
     0,
     1},
};

TEST_P(AdFlowTest, RewardsAndLiveAdsFollowTheScript) {
    const Case& c = GetParam();
    // Capturing begins before Play, so errors logged during initialization count as well.
    Engine::LogCapture log;
    Play(c);
    EXPECT_EQ(rewardsA, c.rewardsA);
    EXPECT_EQ(rewardsB, c.rewardsB);
    // The test button counts successes only, so refused and unrewarded requests are counted by
    // their log lines.
    int failures = 0;
    for (const auto& line : log.Lines())
        if (line.text.find("Ads error") != std::string::npos) ++failures;
    EXPECT_EQ(failures, c.failures);
    EXPECT_EQ(Engine::AdNetwork::LiveAdCount(Engine::AdFormat::Rewarded), c.liveAds);
    // The house panel stops time while it is open; however the script ended, time must run again
    // and the game must not be left paused.
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), c.timeScale);
    EXPECT_FALSE(Engine::PlayerLoop::IsPaused());
}

INSTANTIATE_TEST_SUITE_P(Script, AdFlowTest, ::testing::ValuesIn(CASES), [](const auto& info) {
    std::string name;
    // Test names may hold only letters, digits and underscores, so the text before the colon is
    // used with other characters replaced: "closed early: nothing now..." becomes closed_early.
    // That part has to be unique within the table. The cast matters because isalnum is undefined
    // for negative char values.
    for (const char* p = info.param.name; *p && *p != ':'; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});
}  // namespace

namespace {
class AdLeakTest : public AdsTest::AdsTest {};

// Every kind of ending, with scene changes and trips to the background in between.
TEST_F(AdLeakTest, ThousandShowCyclesLeaveTheLiveAdCountWhereItStarted) {
    int rewards = 0;
    Engine::AdNetworkOptions options = Engine::AdNetwork::Options();
    options.fillRate = 0.8f;
    options.networkErrorRate = 0.05f;
    Engine::AdNetwork::SetOptions(options);
    // With random fills the first load could fail, so it is scripted to succeed and the starting
    // count is surely 1.
    Engine::AdNetwork::ScriptLoad(Engine::AdFormat::Rewarded, AdLoadOutcome::Fill);
    AdsInit::InitializeApp();
    Engine::Ref<AdShower> shower = &Shower();
    Engine::Ref<::AdsTest::RewardButton> button = &AdButtonAt("A", {0, 0}, rewards);
    for (int i = 0; i < 5; ++i) Frame();
    const int start = LiveAds();
    ASSERT_EQ(start, 1) << "one rewarded ad loaded and waiting";
    const AdViewerAction viewers[] = {AdViewerAction::WatchToEnd, AdViewerAction::CloseEarly,
                                      AdViewerAction::FailToShow};
    int expected = 0;
    for (int cycle = 0; cycle < 1000; ++cycle) {
        // Cycles 0, 1 and 2 watch, close early and fail to show, then the pattern repeats.
        AdViewerAction viewer = viewers[cycle % 3];
        // Read before ShowAd uses the ad up. An action is queued only when a network ad will
        // consume it; a leftover one would be played in a later cycle and upset the expected
        // count.
        bool network = AdsInit::RewardedAd()->HasAd();
        if (network) Engine::AdNetwork::ScriptViewer(viewer);
        button->ShowAd();
        // Stops as soon as the request ends, or after 8 frames when a house panel is waiting to be
        // closed.
        for (int i = 0; i < 8 && shower->IsRequestOpen(); ++i) Frame();
        if (EmptyRewardAd* panel = HousePanel(); panel && panel->IsShowing()) {
            // Switching the panel off closes it without the five-second wait, and that counts as a
            // completed house ad. It covers both an empty network and an ad that failed to show.
            panel->GetGameObject().SetActive(false);
            ++expected;
        } else if (network && viewer == AdViewerAction::WatchToEnd) {
            ++expected;
        }
        ASSERT_FALSE(shower->IsRequestOpen()) << "cycle " << cycle;
        if (cycle % 7 == 6) {
            Engine::PlayerLoop::SetApplicationPaused(true);
            Frame();
            Engine::PlayerLoop::SetApplicationPaused(false);
        }
        // Happens after cycles 99, 199 and so on; the new button gets the same counter, so the
        // total spans all the scenes.
        if (cycle % 100 == 99) {
            ChangeScene("Scene " + std::to_string(cycle));
            shower = &Shower();
            button = &AdButtonAt("A", {0, 0}, rewards);
        }
        for (int i = 0; i < 5; ++i) Frame();
    }
    // If the last load found no ad, this gives the retry time to bring the count back to its
    // start.
    Run(3);
    EXPECT_EQ(LiveAds(), start);
    EXPECT_EQ(rewards, expected) << "every watched ad and closed house panel, and nothing else";
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
}
}  // namespace
