#pragma once

#include <memory>
#include <string>

#include "engine/Core/Event.h"
#include "engine/Core/Task.h"
#include "engine/Platform/AdNetwork.h"
#include "game/AddsController/Network/NetworkAdBase.h"

namespace Korvath::Advertisement::Network {

// The network rewarded ad. It starts loading when made. The reward marks the ad as earned; the end is
// reported when the ad closes: success only when the reward came, so an ad closed early reports a
// failure instead of nothing. After every close and every failed load it loads again, a failed load after
// a growing wait.
class RewardBanner final : public NetworkAdBase, public IAd {
public:
    static constexpr int FIRST_RETRY_MILLISECONDS = 2000;
    static constexpr int LONGEST_RETRY_MILLISECONDS = 64000;

    RewardBanner();
    ~RewardBanner() override;

    bool IsShowing() const override { return NetworkAdBase::IsShowing(); }
    Advertisement::AdClosedEvent& AdClosed() override { return _adClosed; }
    bool Show() override;
    // Does nothing while a load is under way or an ad is held, so loads never overlap.
    void LoadRewardedAdd();
    void AfterShowingAd() override;
    AdShowResult CleanUp() override;

    bool HasAd() const { return _rewardedAd != nullptr; }
    bool IsLoading() const { return _loading; }

private:
    void OnLoaded(std::shared_ptr<Engine::RewardedAd> ad, const Engine::AdError* error);
    void OnFailedToShow(const Engine::AdError& error);
    Engine::Task LoadAfter(int milliseconds);

    const std::string _adUnitId;
    std::shared_ptr<Engine::RewardedAd> _rewardedAd;
    Engine::ConnectionList _adEvents;
    bool _loading = false;
    bool _rewarded = false;
    int _failedLoads = 0;
};
}  // namespace Korvath::Advertisement::Network
