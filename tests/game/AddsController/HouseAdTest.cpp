/*
 * Checks the built-in house ads that stand in for network ads: the overlay under the canvas, its
 * rewarded panel, interstitial and banner. Showing a full-screen one sets the time scale to 0, so
 * its countdown and close delay have to run on real frame time, and closing restores the earlier
 * scale. The tests advance frames by whole seconds, close by tap, by deactivation or by changing
 * the scene, and watch the closing events.
 */
#include <gmock/gmock.h>

#include "game/AddsController/EmptyAd/AwakeDelay.h"
#include "tests/game/AddsController/AdsFixture.h"

namespace {
using namespace Korvath::Advertisement;

class HouseAdTest : public AdsTest::AdsTest {
protected:
    EmptyAd& Overlay() {
        EmptyAd* overlay = AdsInit::EmptyAd();
        EXPECT_NE(overlay, nullptr);
        return *overlay;
    }
    // Looks through direct children only, and returns null when the panel has no child of that
    // name.
    Engine::Text* Countdown(EmptyRewardAd& panel) {
        for (const auto& child : panel.GetGameObject().Children())
            if (child->GetName() == "Countdown") return child->GetComponent<Engine::Text>();
        return nullptr;
    }
};

TEST_F(HouseAdTest, OverlayGoesUnderTheCanvasOncePerScene) {
    EmptyAd& overlay = Overlay();
    EXPECT_EQ(overlay.GetGameObject().Parent(), canvasObject);
    // A second request in the same scene must return the existing overlay and not build another.
    EXPECT_EQ(AdsInit::EmptyAd(), &overlay);
    EXPECT_FALSE(overlay.IsShowing());
    EXPECT_FALSE(overlay.IsShowignBanner());
    // The helper also points canvasObject at the new scene's canvas, so the comparison below is
    // with that one.
    ChangeScene("Next");
    EmptyAd* next = AdsInit::EmptyAd();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->GetGameObject().Parent(), canvasObject) << "the new scene's canvas";
}

TEST_F(HouseAdTest, RewardedPanelStopsTimeCountsDownOnRealTimeAndGivesTheTimeScaleBack) {
    // Starts from a scale other than 1, so that a panel that simply resets time to 1 would be
    // caught.
    Engine::Time::SetTimeScale(0.5f);
    EmptyRewardAd& panel = *Overlay().RewardAdd();
    std::vector<bool> closings;
    Engine::Connection closed =
        panel.AdClosed().Add([&](IAd*, const AdShowResult& r) { closings.push_back(r.Success()); });
    EXPECT_TRUE(panel.Show());
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0);
    std::vector<std::string> texts;
    for (int i = 0; i < 6; ++i) {
        Frame(1.0);
        texts.push_back(Countdown(panel)->GetText());
    }
    // Five seconds are counted down: the first one-second frame leaves 4, the fifth leaves 0, and
    // the sixth shows that it does not go below zero.
    EXPECT_THAT(texts, ::testing::ElementsAre("4", "3", "2", "1", "0", "0"));
    EXPECT_TRUE(CloseHousePanel());
    EXPECT_FALSE(panel.IsShowing());
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.5f) << "what it was before, not 1";
    EXPECT_THAT(closings, ::testing::ElementsAre(true));
}

TEST_F(HouseAdTest, CloseButtonAppearsAfterFiveRealSecondsAndAnEarlyCloseRestartsTheWait) {
    EmptyRewardAd& panel = *Overlay().RewardAdd();
    Engine::GameObject* close = nullptr;
    for (const auto& child : panel.GetGameObject().Children())
        if (child->GetName() == "Close") close = child.get();
    ASSERT_NE(close, nullptr);
    panel.Show();
    Frame(4.0);
    panel.GetGameObject().SetActive(false);
    panel.Show();
    Frame(4.0);
    // Eight seconds have passed in total, but only 4 since the second Show; a wait carried over
    // from the first showing would have revealed the button by now.
    EXPECT_FALSE(close->ActiveSelf()) << "the first wait ended with the first closing";
    Frame(1.1);
    EXPECT_TRUE(close->ActiveSelf());
}

TEST_F(HouseAdTest, PanelGoneWithItsSceneGrantsNothingAndTimeRunsAgain) {
    EmptyRewardAd& panel = *Overlay().RewardAdd();
    std::vector<bool> closings;
    Engine::Connection closed =
        panel.AdClosed().Add([&](IAd*, const AdShowResult& r) { closings.push_back(r.Success()); });
    panel.Show();
    ChangeScene("Next");
    // Leaving with the scene still raises the closing event once, but without success, so no
    // reward follows.
    EXPECT_THAT(closings, ::testing::ElementsAre(false));
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
}

TEST_F(HouseAdTest, InterstitialAndBannerOfTheOverlay) {
    // Banner and interstitial are shown in turn on one overlay; only the interstitial stops time.
    EmptyAd& overlay = Overlay();
    int closings = 0;
    Engine::Connection closed = overlay.AdClosed().Add([&](IAd*, const AdShowResult&) { ++closings; });
    EXPECT_TRUE(overlay.ShowBanner());
    EXPECT_TRUE(overlay.IsShowignBanner());
    overlay.Hide();
    EXPECT_FALSE(overlay.IsShowignBanner());
    EXPECT_TRUE(overlay.Show());
    EXPECT_TRUE(overlay.IsShowing());
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0);
    Frame(5.1);
    Frame();
    for (const auto& child : overlay.GetGameObject().Children())
        if (child->GetName() == "Interstitial")
            for (const auto& grandchild : child->Children())
                if (grandchild->GetName() == "Close")
                    TapRect(*grandchild->GetComponent<Engine::RectTransform>());
    EXPECT_FALSE(overlay.IsShowing());
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
    ChangeScene("Next");
    // Counted over the whole test: hiding the banner, closing the interstitial and losing the
    // scene raise the overlay's event once in all.
    EXPECT_EQ(closings, 1) << "the overlay reports its own end when it goes";
}
}  // namespace
