#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Button.h"
#include "game/AddsController/EmptyAd/EmptyRewardAd.h"
#include "game/AddsController/IAd.h"

namespace Korvath::Advertisement {

// The house-ad overlay, root of the template "Ads": a banner, an interstitial panel and the rewarded
// panel, with the close buttons of the panels. It belongs to the scene it was made in (AdsInit makes one
// per scene on first use).
class EmptyAd final : public Engine::Component, public ICanShowBanner {
public:
    bool IsShowing() const override;
    bool IsShowignBanner() const;
    EmptyRewardAd* RewardAdd() const { return _rewardedAdd.Get(); }
    AdClosedEvent& AdClosed() override { return _adClosed; }

    // The house interstitial: stops the game and opens its panel.
    bool Show() override;
    bool ShowBanner();
    void Hide() override;
    // What the close buttons call: the time scale goes back to what the interstitial's Show found.
    void UpauseGame();

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "EmptyAd"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::GameObject> _banner;
    Engine::Ref<Engine::GameObject> _interstitialAdd;
    Engine::Ref<EmptyRewardAd> _rewardedAdd;
    std::vector<Engine::Ref<Engine::Button>> _closeAdButtons;
    AdClosedEvent _adClosed;
    Engine::ConnectionList _closeClicks;
    float _timeScaleBeforeShow = 1;
    bool _stoppedTime = false;
};
}  // namespace Korvath::Advertisement
