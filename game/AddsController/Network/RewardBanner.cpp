/*
 * Keeps one rewarded ad loaded and reports whether its viewer earned the reward. The constructor
 * starts the first load, OnLoaded stores the ad and connects its events, and Show only notes the
 * reward in _rewarded. The result goes out when the ad closes, after which the next load is
 * already under way.
 */
#include "game/AddsController/Network/RewardBanner.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Core/Ref.h"

namespace Korvath::Advertisement::Network {
RewardBanner::RewardBanner() : _adUnitId(Engine::AdNetwork::Options().rewardedUnitId) {
    LoadRewardedAdd();
}

RewardBanner::~RewardBanner() {
    CleanUp();
}

bool RewardBanner::Show() {
    // An expired ad is replaced here, but this Show still returns false unless the new load has
    // finished at once.
    if (_rewardedAd && !_rewardedAd->CanShowAd()) {
        CleanUp();
        LoadRewardedAdd();
    }
    if (!_rewardedAd || _isShowing) return false;
    _isShowing = true;
    _rewarded = false;
    _rewardedAd->Show([self = Engine::Ref<RewardBanner>(this)](const Engine::AdReward&) {
        // Only a mark: AdClosed waits for the ad to close.
        if (self) self->_rewarded = true;
    });
    return true;
}

void RewardBanner::LoadRewardedAdd() {
    if (_loading || _rewardedAd) return;
    _loading = true;
    Engine::AdNetwork::LoadRewarded(
        _adUnitId, Engine::AdNetwork::NewRequest(),
        [self = Engine::Ref<RewardBanner>(this)](std::shared_ptr<Engine::RewardedAd> ad,
                                                 const Engine::AdError* error) {
            if (self)
                self->OnLoaded(std::move(ad), error);
            else if (ad)
                ad->Destroy();
        });
}

void RewardBanner::OnLoaded(std::shared_ptr<Engine::RewardedAd> ad, const Engine::AdError* error) {
    _loading = false;
    if (error != nullptr || !ad) {
        Engine::Log::Error(fmt::format("{0}", error ? error->ToString() : std::string("no ad")));
        // The wait doubles with each failure in a row: 2000, 4000, 8000 and so on up to 2000 << 5
        // = 64000. Holding the shift at 5 keeps a long run of failures from overflowing the int.
        int wait = FIRST_RETRY_MILLISECONDS << std::min(_failedLoads, 5);
        ++_failedLoads;
        Engine::Tasks::Run(*this, LoadAfter(std::min(wait, LONGEST_RETRY_MILLISECONDS)));
        return;
    }
    _failedLoads = 0;
    _rewardedAd = std::move(ad);
    _adEvents += _rewardedAd->Closed.Add([this] { AfterShowingAd(); });
    _adEvents += _rewardedAd->FailedToShow.Add([this](const Engine::AdError& e) { OnFailedToShow(e); });
}

Engine::Task RewardBanner::LoadAfter(int milliseconds) {
    co_await Engine::Delay(milliseconds);
    LoadRewardedAdd();
}

void RewardBanner::AfterShowingAd() {
    // CleanUp must come before LoadRewardedAdd, which does nothing while an ad is held. Its result
    // is ignored, since _rewarded decides the outcome.
    CleanUp();
    _isShowing = false;
    bool rewarded = std::exchange(_rewarded, false);
    LoadRewardedAdd();
    AdError(AdShowResult(rewarded));
}

void RewardBanner::OnFailedToShow(const Engine::AdError& error) {
    Engine::Log::Error(error.ToString());
    CleanUp();
    _isShowing = false;
    LoadRewardedAdd();
    AdError(AdShowResult(false, false));
}

AdShowResult RewardBanner::CleanUp() {
    _adEvents.Clear();
    if (_rewardedAd) _rewardedAd->Destroy();
    _rewardedAd.reset();
    return AdShowResult(true);
}
}  // namespace Korvath::Advertisement::Network
