/*
 * Switches the banner and interstitial panels on and off and stops the game's time while the
 * interstitial is up. Show saves the time scale, and UpauseGame, reached from a close button or
 * from OnDisable, puts it back.
 */
#include "game/AddsController/EmptyAd/EmptyAd.h"

#include "engine/Core/Time.h"
#include "engine/Data/Reflector.h"

namespace Korvath::Advertisement {
bool EmptyAd::IsShowing() const {
    // The banner does not count here; IsShowignBanner answers for it.
    return (_rewardedAdd && _rewardedAdd->GetGameObject().ActiveSelf()) ||
           (_interstitialAdd && _interstitialAdd->ActiveSelf());
}

bool EmptyAd::IsShowignBanner() const {
    return _banner && _banner->ActiveSelf();
}

bool EmptyAd::Show() {
    // Saves once per stop: a second Show would otherwise store the 0 set below, and a game found
    // at 1.5 would never get its 1.5 back.
    if (!_stoppedTime) {
        _timeScaleBeforeShow = Engine::Time::TimeScale();
        _stoppedTime = true;
    }
    Engine::Time::SetTimeScale(0);
    if (_interstitialAdd) _interstitialAdd->SetActive(true);
    return true;
}

bool EmptyAd::ShowBanner() {
    if (_banner) _banner->SetActive(true);
    return true;
}

void EmptyAd::Hide() {
    if (_banner) _banner->SetActive(false);
}

void EmptyAd::UpauseGame() {
    // The rewarded panel gives its own time scale back as it closes; only the interstitial's is ours.
    if (!_stoppedTime) return;
    _stoppedTime = false;
    Engine::Time::SetTimeScale(_timeScaleBeforeShow);
}

void EmptyAd::OnEnable() {
    for (const auto& button : _closeAdButtons)
        if (button) _closeClicks += button->OnClick().AddListener([this] { UpauseGame(); });
}

void EmptyAd::OnDisable() {
    // Dropped here because OnEnable connects the buttons afresh each time.
    _closeClicks.Clear();
    UpauseGame();
    _adClosed.Raise(this, AdShowResult(true));
}

void EmptyAd::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_banner", _banner);
    r("_interstitialAdd", _interstitialAdd);
    r("_rewardedAdd", _rewardedAdd);
    r("_closeAdButtons", _closeAdButtons);
}
}  // namespace Korvath::Advertisement
