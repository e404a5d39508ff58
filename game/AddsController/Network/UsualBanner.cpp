/*
 * Creates a new network banner for each Show and destroys it on Hide, after a failed load or
 * together with the wrapper. While _isShowing is set, a further Show is refused.
 */
#include "game/AddsController/Network/UsualBanner.h"

#include "engine/Core/Log.h"

namespace Korvath::Advertisement::Network {
UsualBanner::UsualBanner() : _adUnitId(Engine::AdNetwork::Options().bannerUnitId) {}

UsualBanner::~UsualBanner() {
    CleanUp();
}

bool UsualBanner::Show() {
    if (_isShowing) {
        Engine::Log::Error("Trying to show banner, while is showing");
        return false;
    }
    _isShowing = true;
    _banner = Engine::AdNetwork::CreateBanner(_adUnitId, Engine::BannerPosition::Top);
    // A banner that finds nothing to show is not showing.
    _loadFailed = _banner->LoadFailed.Add([this](const Engine::AdError& error) {
        // A failed load frees the wrapper for another Show but does not raise AdClosed.
        Engine::Log::Error(error.ToString());
        CleanUp();
        _isShowing = false;
    });
    // Requested after the handler is connected, so an immediate failure is heard too.
    _banner->LoadAd(Engine::AdNetwork::NewRequest());
    return true;
}

AdShowResult UsualBanner::CleanUp() {
    _loadFailed.Disconnect();
    if (_banner) _banner->Destroy();
    _banner.reset();
    return AdShowResult(true);
}
}  // namespace Korvath::Advertisement::Network
