#pragma once

#include <memory>
#include <string>

#include "engine/Core/Event.h"
#include "engine/Platform/AdNetwork.h"
#include "game/AddsController/Network/NetworkAdBase.h"

namespace Korvath::Advertisement::Network {

// The network interstitial. A show puts the ad loaded earlier on screen; the first show of a fresh
// wrapper only starts a load. The ad on screen and the one loaded for the next show are kept apart, so a
// load that ends during a show never replaces (and leaks) the one on screen.
class InterstitialBanner final : public NetworkAdBase, public IAd {
public:
    InterstitialBanner();
    ~InterstitialBanner() override;

    bool IsShowing() const override { return NetworkAdBase::IsShowing(); }
    Advertisement::AdClosedEvent& AdClosed() override { return _adClosed; }
    bool Show() override;
    void LoadInterstritialAdd();
    AdShowResult CleanUp() override;

private:
    void OnLoaded(std::shared_ptr<Engine::InterstitialAd> ad, const Engine::AdError* error);
    void OnClosed();
    void OnFailedToShow(const Engine::AdError& error);

    const std::string _adUnitId;
    std::shared_ptr<Engine::InterstitialAd> _interstitialAd;
    std::shared_ptr<Engine::InterstitialAd> _showingAd;
    Engine::ConnectionList _showingEvents;
    bool _loading = false;
};
}  // namespace Korvath::Advertisement::Network
