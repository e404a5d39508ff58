/*
 * Runs the reward, interstitial and usual banner wrappers against an ad network that the tests can
 * script and inspect. Loads and closes take frames to arrive, so a case makes its calls, runs
 * frames where an answer has to come, then reads the wrapper's result, the network's call counts
 * or its number of live ads. The AdsInit cases go through the static entry points instead of a
 * wrapper of their own.
 */
#include <gmock/gmock.h>

#include "game/AddsController/Network/InterstitialBanner.h"
#include "game/AddsController/Network/UsualBanner.h"
#include "tests/game/AddsController/AdsFixture.h"

namespace {
using namespace Korvath::Advertisement;
using namespace Korvath::Advertisement::Network;

class NetworkWrappersTest : public AdsTest::AdsTest {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
};

TEST_F(NetworkWrappersTest, EverySetOfWrappersInitialisesTheNetworkOnceAndConfiguresBeforeItsFirstRequest) {
    AdsInit::InitializeApp();
    AdsInit::LoadAd();
    AdsInit::LoadAd();
    EXPECT_EQ(Engine::AdNetwork::CallCount("Initialize"), 1);
    const auto& log = Engine::AdNetwork::CallLog();
    auto firstLoad = std::find_if(log.begin(), log.end(),
                                  [](const std::string& l) { return l.starts_with("LoadRewarded"); });
    ASSERT_NE(firstLoad, log.end());
    // The space before the word matters: an entry that said unconfigured would not match.
    EXPECT_THAT(*firstLoad, ::testing::HasSubstr(" configured"));
}

TEST_F(NetworkWrappersTest, RewardedShowsOnlyWhenLoadedAndLoadsAgainAfterEachClose) {
    RewardBanner rewarded;
    std::vector<bool> results;
    // Declared after results, so it is destroyed before the vector its listener writes to.
    Engine::Connection closed =
        rewarded.AdClosed().Add([&](IAd*, const AdShowResult& r) { results.push_back(r.Success()); });
    EXPECT_FALSE(rewarded.Show()) << "before its load has finished";
    Frames(3);
    // The script covers a single viewing, since the second Show below succeeds without another
    // call.
    Engine::AdNetwork::ScriptViewer(Engine::AdViewerAction::CloseEarly);
    EXPECT_TRUE(rewarded.Show());
    Frames(5);
    EXPECT_THAT(results, ::testing::ElementsAre(false)) << "an early close reports a failure";
    EXPECT_FALSE(rewarded.Show()) << "until the next load has finished";
    Frames(3);
    EXPECT_TRUE(rewarded.Show());
    Frames(5);
    EXPECT_THAT(results, ::testing::ElementsAre(false, true));
    rewarded.LoadRewardedAdd();
    Frames(5);
    EXPECT_EQ(Engine::AdNetwork::LiveAdCount(Engine::AdFormat::Rewarded), 1) << "loads never overlap";
}

TEST_F(NetworkWrappersTest, FreshInterstitialOnlyLoadsThenShowsAndLoadsTheNext) {
    InterstitialBanner interstitial;
    EXPECT_FALSE(interstitial.Show());
    EXPECT_FALSE(interstitial.IsShowing());
    Frames(3);
    EXPECT_TRUE(interstitial.Show());
    EXPECT_FALSE(interstitial.Show()) << "refused while showing";
    Frames(5);
    EXPECT_FALSE(interstitial.IsShowing());
    Frames(3);
    EXPECT_EQ(Engine::AdNetwork::LiveAdCount(Engine::AdFormat::Interstitial), 1)
        << "the shown one destroyed, the next loaded";
    EXPECT_TRUE(interstitial.Show());
}

TEST_F(NetworkWrappersTest, BannerShownTwiceMakesOneViewAndCanShowAgainAfterHide) {
    Engine::LogCapture log;
    UsualBanner banner;
    EXPECT_TRUE(banner.Show());
    EXPECT_FALSE(banner.Show());
    EXPECT_EQ(Engine::AdNetwork::CallCount("CreateBanner"), 1);
    // The one error belongs to the second Show, which is refused while the first view is up.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
    banner.Hide();
    EXPECT_FALSE(banner.IsShowing());
    // Hide gives up the view instead of keeping it, so no ad is live until the next Show.
    EXPECT_EQ(Engine::AdNetwork::LiveAdCount(), 0);
    EXPECT_TRUE(banner.Show());
}

TEST_F(NetworkWrappersTest, DroppedWrapperHearsNothingAndWhatArrivesForItIsDestroyed) {
    auto rewarded = std::make_unique<RewardBanner>();
    auto interstitial = std::make_unique<InterstitialBanner>();
    interstitial->Show();
    // Both go before a frame has run, so any load they asked for arrives with no wrapper to take
    // it.
    rewarded.reset();
    interstitial.reset();
    Frames(5);
    EXPECT_EQ(Engine::AdNetwork::LiveAdCount(), 0);
}

TEST_F(NetworkWrappersTest, RenewalKeepsTheWrapperWhoseAdIsOnScreen) {
    AdsInit::InitializeApp();
    Frames(3);
    RewardBanner* showing = AdsInit::RewardedAd();
    ASSERT_TRUE(showing->Show());
    AdsInit::LoadAd();
    EXPECT_EQ(AdsInit::RewardedAd(), showing);
    Frames(5);
    // After this call showing is only an address to compare, as the renewal may have destroyed the
    // wrapper.
    AdsInit::LoadAd();
    EXPECT_NE(AdsInit::RewardedAd(), showing) << "renewed once the ad has closed";
}
}  // namespace
