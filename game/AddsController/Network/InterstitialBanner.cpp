/*
 * Loads interstitials ahead of time and shows them one at a time. A loaded ad waits in
 * _interstitialAd, moves to _showingAd when Show puts it on screen, and is destroyed once it
 * closes or fails to show. Both endings start the next load and raise AdClosed.
 */
#include "game/AddsController/Network/InterstitialBanner.h"

#include "engine/Core/Log.h"
#include "engine/Core/Ref.h"

namespace Korvath::Advertisement::Network {
InterstitialBanner::InterstitialBanner() : _adUnitId(Engine::AdNetwork::Options().interstitialUnitId) {}

InterstitialBanner::~InterstitialBanner() {
    CleanUp();
    // CleanUp covers the ad on screen only, so the waiting one needs its own Destroy.
    if (_interstitialAd) _interstitialAd->Destroy();
}

bool InterstitialBanner::Show() {
    if (_isShowing) {
        Engine::Log::Error("Trying show add's while is showing!");
        return false;
    }
    // An ad that can no longer be shown is dropped, so the next step starts a load and this Show
    // returns false.
    if (_interstitialAd && !_interstitialAd->CanShowAd()) {
        _interstitialAd->Destroy();
        _interstitialAd.reset();
    }
    if (!_interstitialAd) {
        LoadInterstritialAdd();
        return false;
    }
    // The move empties _interstitialAd; without it LoadInterstritialAdd would return early when
    // called from OnClosed.
    _showingAd = std::move(_interstitialAd);
    _isShowing = true;
    _showingEvents += _showingAd->Closed.Add([this] { OnClosed(); });
    _showingEvents +=
        _showingAd->FailedToShow.Add([this](const Engine::AdError& error) { OnFailedToShow(error); });
    _showingAd->Show();
    return true;
}

void InterstitialBanner::LoadInterstritialAdd() {
    if (_loading || _interstitialAd) return;
    _loading = true;
    Engine::AdNetwork::LoadInterstitial(
        _adUnitId, Engine::AdNetwork::NewRequest(),
        [self = Engine::Ref<InterstitialBanner>(this)](std::shared_ptr<Engine::InterstitialAd> ad,
                                                       const Engine::AdError* error) {
            // The wrapper may be gone when the load ends; an ad that then arrives has no owner and
            // is destroyed at once.
            if (self)
                self->OnLoaded(std::move(ad), error);
            else if (ad)
                ad->Destroy();
        });
}

void InterstitialBanner::OnLoaded(std::shared_ptr<Engine::InterstitialAd> ad, const Engine::AdError* error) {
    _loading = false;
    if (error != nullptr || !ad) {
        // A failed load is also reported through AdClosed, as neither successful nor shown.
        AdError(AdShowResult(false, false));
        return;
    }
    if (_interstitialAd) _interstitialAd->Destroy();
    _interstitialAd = std::move(ad);
}

void InterstitialBanner::OnClosed() {
    LoadInterstritialAdd();
    AfterShowingAd();
}

void InterstitialBanner::OnFailedToShow(const Engine::AdError& error) {
    Engine::Log::Error(error.ToString());
    CleanUp();
    _isShowing = false;
    LoadInterstritialAdd();
    AdError(AdShowResult(false, false));
}

AdShowResult InterstitialBanner::CleanUp() {
    _showingEvents.Clear();
    if (_showingAd) _showingAd->Destroy();
    _showingAd.reset();
    return AdShowResult(true);
}
}  // namespace Korvath::Advertisement::Network
