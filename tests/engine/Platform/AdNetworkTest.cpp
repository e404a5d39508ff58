/*
 * Steps the simulated ad network frame by frame and checks when its callbacks, pauses and log
 * messages arrive. The first fixture sets short fixed latencies; its tests request an ad, run past
 * the latency, show it and compare the recorded events in order. The second fixture builds on the
 * first, adds a presenter and pointer input, and ends the ad by tapping its close button. The
 * network is static state shared by the tests, so it is reset both before and after each one.
 */
#include <gmock/gmock.h>

#include "engine/Core/PlayerLoop.h"
#include "engine/Core/Scene.h"
#include "engine/Input/Input.h"
#include "engine/Platform/AdNetwork.h"
#include "engine/Platform/AdPlaceholder.h"
#include "engine/Render/Screen.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"
#include "tests/engine/Platform/PlatformFixture.h"

namespace {
using namespace Engine;

class AdNetworkTest : public EngineTest::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        AdNetwork::Reset();
        // Options go in after the reset and before Initialize. Three frames of latency and two of
        // viewing keep the runs short, and with a fill rate of 1 unscripted loads can be relied on
        // to return an ad.
        AdNetworkOptions options;
        options.loadLatencyFrames = 3;
        options.viewFrames = 2;
        options.fillRate = 1;
        AdNetwork::SetOptions(options);
        AdNetwork::SetRaiseAdEventsOnMainThread(true);
        AdNetwork::Initialize({});
        pauses = PlayerLoop::ApplicationPaused().Add(
            [this](bool paused) { journal.push_back(paused ? "pause" : "resume"); });
    }
    void TearDown() override {
        // The handler writes to this fixture's journal, so it is disconnected before the resets
        // that may still change the pause state.
        pauses.Disconnect();
        AdNetwork::Reset();
        PlatformTest::TearDown();
    }
    void Frames(int n) { PlayerLoop::RunFrames(n); }

    // Runs four frames, one more than the latency of three, so the callback has come before the
    // function returns. That matters because the callback writes through a reference to a local
    // variable. A failed load gives null.
    std::shared_ptr<RewardedAd> LoadRewarded() {
        std::shared_ptr<RewardedAd> loaded;
        AdNetwork::LoadRewarded(
            "sim-rewarded", AdNetwork::NewRequest(),
            [&loaded](std::shared_ptr<RewardedAd> ad, const AdError*) { loaded = std::move(ad); });
        Frames(4);
        return loaded;
    }

    // Pause changes and ad events go into one list, so a test can check their order relative to
    // each other.
    std::vector<std::string> journal;
    Connection pauses;
};

TEST_F(AdNetworkTest, LoadsAnswerAfterTheirLatencyNeverInsideTheCall) {
    struct Case {
        const char* name;
        AdLoadOutcome outcome;
        bool filled;
        // Compared only in rows without a fill, so the Internal in the first row is never checked.
        AdError::Code code;
    } cases[] = {
        {"fill", AdLoadOutcome::Fill, true, AdError::Code::Internal},
        {"no fill", AdLoadOutcome::NoFill, false, AdError::Code::NoFill},
        {"network error", AdLoadOutcome::NetworkError, false, AdError::Code::NetworkError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdNetwork::ScriptLoad(AdFormat::Interstitial, c.outcome, 3);
        int answers = 0;
        std::shared_ptr<InterstitialAd> loaded;
        std::optional<AdError::Code> error;
        AdNetwork::LoadInterstitial("sim-interstitial", AdNetwork::NewRequest(),
                                    [&](std::shared_ptr<InterstitialAd> ad, const AdError* e) {
                                        ++answers;
                                        loaded = std::move(ad);
                                        if (e) error = e->code;
                                    });
        EXPECT_EQ(answers, 0) << "a callback never comes inside the call";
        // Two frames and then one more make up the latency of three: no answer may exist after
        // frame 2, and exactly one after frame 3.
        Frames(2);
        EXPECT_EQ(answers, 0) << "nor before its latency";
        Frames(1);
        ASSERT_EQ(answers, 1);
        EXPECT_EQ(loaded != nullptr, c.filled);
        if (!c.filled) {
            EXPECT_EQ(error, c.code);
        }
        // A filled ad counts as live from its answer until Destroy, while a failed load adds
        // nothing.
        EXPECT_EQ(AdNetwork::LiveAdCount(), c.filled ? 1 : 0);
        if (loaded) loaded->Destroy();
        EXPECT_EQ(AdNetwork::LiveAdCount(), 0);
    }
}

TEST_F(AdNetworkTest, UnknownUnitAndLoadBeforeInitialisationAreInvalidRequests) {
    std::vector<AdError::Code> codes;
    // A success is recorded as Internal, so an ad that loads by mistake shows up as a wrong code
    // in the final comparison.
    auto record = [&codes](std::shared_ptr<RewardedAd>, const AdError* e) {
        codes.push_back(e ? e->code : AdError::Code::Internal);
    };
    AdNetwork::LoadRewarded("prod-rewarded", AdNetwork::NewRequest(), record);
    Frames(4);
    // The options are copied before the reset and put back after it, but Initialize is left out.
    // The first request has had its four frames by then, so its answer is not lost to the reset.
    AdNetworkOptions options = AdNetwork::Options();
    AdNetwork::Reset();
    AdNetwork::SetOptions(options);
    AdNetwork::SetRaiseAdEventsOnMainThread(true);
    AdNetwork::LoadRewarded("sim-rewarded", AdNetwork::NewRequest(), record);
    Frames(100);
    EXPECT_THAT(codes, ::testing::ElementsAre(AdError::Code::InvalidRequest, AdError::Code::InvalidRequest));
}

TEST_F(AdNetworkTest, WatchedAdPausesTheGameThenRewardsBeforeItCloses) {
    auto ad = LoadRewarded();
    ASSERT_TRUE(ad);
    Connection opened = ad->Opened.Add([this] { journal.push_back("opened"); });
    Connection closed = ad->Closed.Add([this] { journal.push_back("closed"); });
    ad->Show(
        [this](const AdReward& reward) { journal.push_back("reward " + std::to_string(reward.amount)); });
    EXPECT_TRUE(journal.empty()) << "showing reports nothing inside the call";
    // Ten frames cover the whole two-frame view. With events raised on the main thread, the ad's
    // own events are expected only after "resume", and the reward before "closed".
    Frames(10);
    EXPECT_THAT(journal, ::testing::ElementsAre("pause", "resume", "opened", "reward 1", "closed"));
    EXPECT_FALSE(ad->CanShowAd()) << "one shot";
    EXPECT_FALSE(PlayerLoop::IsPaused());
}

TEST_F(AdNetworkTest, ViewerActionsAndShowRefusals) {
    struct Case {
        const char* name;
        AdViewerAction viewer;
        int ageFrames;
        bool showTwice;
        // Events in the order they are recorded. The number after "failed" is the integer value of
        // the error code.
        std::vector<std::string> expected;
    } cases[] = {
        {"watched", AdViewerAction::WatchToEnd, 0, false, {"reward", "closed"}},
        {"closed early", AdViewerAction::CloseEarly, 0, false, {"closed"}},
        {"fails to show", AdViewerAction::FailToShow, 0, false, {"failed 8"}},
        {"expired", AdViewerAction::WatchToEnd, 50, false, {"failed 5"}},
        {"shown twice", AdViewerAction::WatchToEnd, 0, true, {"failed 6", "reward", "closed"}},
    };
    // With expiry at 40 frames, the row aged by 50 is too old to show, while the rows aged 0 are
    // still fresh.
    AdNetworkOptions options = AdNetwork::Options();
    options.expiryFrames = 40;
    AdNetwork::SetOptions(options);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> seen;
        auto ad = LoadRewarded();
        ASSERT_TRUE(ad);
        Frames(c.ageFrames);
        EXPECT_EQ(ad->CanShowAd(), c.ageFrames == 0);
        // The connections are declared after the vector their handlers write to, so they are
        // destroyed before it.
        Connection closed = ad->Closed.Add([&seen] { seen.push_back("closed"); });
        Connection failed = ad->FailedToShow.Add([&seen](const AdError& e) {
            seen.push_back("failed " + std::to_string(static_cast<int>(e.code)));
        });
        AdNetwork::ScriptViewer(c.viewer);
        ad->Show([&seen](const AdReward&) { seen.push_back("reward"); });
        // The refusal of the second Show is recorded first, then the first showing finishes
        // normally. The second callback must not run, or "second reward" would appear in the list.
        if (c.showTwice) ad->Show([&seen](const AdReward&) { seen.push_back("second reward"); });
        Frames(10);
        EXPECT_EQ(seen, c.expected);
        EXPECT_FALSE(PlayerLoop::IsPaused());
        ad->Destroy();
    }
    EXPECT_EQ(AdNetwork::LiveAdCount(), 0);
}

TEST_F(AdNetworkTest, DestroyedAdTellsNothingAndTheGameComesBack) {
    auto ad = LoadRewarded();
    int events = 0;
    Connection closed = ad->Closed.Add([&events] { ++events; });
    ad->Show([&events](const AdReward&) { ++events; });
    // After one frame the two-frame view is still running, so Destroy interrupts an ad that holds
    // the game paused. Nothing may be reported afterwards, yet the pause must be lifted.
    Frames(1);
    EXPECT_TRUE(PlayerLoop::IsPaused());
    ad->Destroy();
    Frames(5);
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(PlayerLoop::IsPaused());
    EXPECT_FALSE(AdNetwork::IsShowingFullScreen());
}

TEST_F(AdNetworkTest, RequestsKnowWhetherTheConfigurationCameFirst) {
    EXPECT_FALSE(AdNetwork::NewRequest().configured);
    AdNetwork::SetRequestConfiguration({});
    EXPECT_TRUE(AdNetwork::NewRequest().configured);
}

TEST_F(AdNetworkTest, BannerShowsOnceLoadedUntilDestroyed) {
    auto banner = AdNetwork::CreateBanner("sim-banner", BannerPosition::Top);
    banner->LoadAd(AdNetwork::NewRequest());
    // No show call is needed: the banner turns visible by itself when its load completes after
    // three frames.
    EXPECT_FALSE(banner->IsVisible());
    Frames(3);
    EXPECT_TRUE(banner->IsVisible());
    EXPECT_EQ(AdNetwork::LiveAdCount(AdFormat::Banner), 1);
    banner->Destroy();
    EXPECT_FALSE(banner->IsVisible());
    EXPECT_EQ(AdNetwork::LiveAdCount(), 0);
}

TEST_F(AdNetworkTest, EventsWithoutTheMainThreadOptionAreReported) {
    AdNetwork::SetRaiseAdEventsOnMainThread(false);
    LogCapture log;
    // Two callbacks are due with the option off, yet one error is expected, so the report is made
    // once and not per event.
    AdNetwork::Initialize([](const AdInitStatus&) {});
    AdNetwork::Initialize([](const AdInitStatus&) {});
    Frames(2);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("main thread"));
}
}  // namespace

namespace {
using namespace Engine;

class AdPlaceholderTest : public AdNetworkTest {
protected:
    void SetUp() override {
        AdNetworkTest::SetUp();
        Input::Reset();
        Input::Install();
        Screen::SetSize(540, 960);
        // From here on a shown ad appears as scene objects, which CloseAfter looks up by name.
        AdNetwork::SetPresenter(std::make_unique<AdPlaceholder>());
    }
    void TearDown() override {
        AdNetworkTest::TearDown();
        Input::Reset();
    }
    // Shows an ad and taps the placeholder's close button after the given real seconds.
    std::vector<std::string> CloseAfter(double seconds) {
        std::vector<std::string> seen;
        auto ad = LoadRewarded();
        Connection closed = ad->Closed.Add([&seen] { seen.push_back("closed"); });
        ad->Show([&seen](const AdReward&) { seen.push_back("reward"); });
        Frames(2);
        EXPECT_TRUE(PlayerLoop::IsPaused());
        // The button is found by its place: the last child of the first child of the ad's root. A
        // change to the placeholder's hierarchy has to be matched here.
        GameObject* close = nullptr;
        for (Scene* scene : World::LoadedScenes())
            for (const auto& root : scene->Roots())
                if (root->GetName() == "[Simulated ad]") close = root->Children()[0]->Children().back().get();
        // ASSERT_NE works only in functions returning void, so a missing button is reported here
        // and the return below keeps the null pointer from being used.
        EXPECT_NE(close, nullptr);
        if (!close) return seen;
        // One long frame moves the clock on by the given seconds. Layout is then forced so that
        // the corners read next are current.
        PlayerLoop::RunFrames(1, seconds);
        Canvas::ForceUpdateCanvases();
        auto corners = close->GetComponent<RectTransform>()->GetWorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (10, 20) and
        // (30, 60) would give (20, 40).
        glm::vec2 centre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
        Input::QueueMouseButton(0, true, centre);
        // Press and release fall in separate frames, so the button sees a down and then an up. The
        // frames after the release let the ad's events arrive.
        Frames(1);
        Input::QueueMouseButton(0, false, centre);
        Frames(5);
        return seen;
    }
};

TEST_F(AdPlaceholderTest, CloseButtonEndsTheAdWatchedOnlyAfterTheCountdown) {
    // The countdown ends somewhere between the two waits: 1 second gives no reward, 5.5 seconds
    // gives one before "closed".
    EXPECT_THAT(CloseAfter(1.0), ::testing::ElementsAre("closed"));
    EXPECT_THAT(CloseAfter(5.5), ::testing::ElementsAre("reward", "closed"));
    EXPECT_FALSE(PlayerLoop::IsPaused());
    EXPECT_EQ(World::Find("[Simulated ad]"), nullptr);
}
}  // namespace
