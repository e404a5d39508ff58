#pragma once

#include <memory>
#include <string>

#include "engine/Core/Event.h"
#include "engine/Platform/AdNetwork.h"
#include "game/AddsController/Network/NetworkAdBase.h"

namespace Korvath::Advertisement::Network {

// The network banner at the top of the screen. Dropping the wrapper takes its banner off the screen.
class UsualBanner final : public NetworkAdBase, public ICanShowBanner {
public:
    UsualBanner();
    ~UsualBanner() override;

    bool IsShowing() const override { return NetworkAdBase::IsShowing(); }
    Advertisement::AdClosedEvent& AdClosed() override { return _adClosed; }
    bool Show() override;
    void Hide() override { AfterShowingAd(); }
    AdShowResult CleanUp() override;

private:
    const std::string _adUnitId;
    std::shared_ptr<Engine::BannerView> _banner;
    Engine::Connection _loadFailed;
};
}  // namespace Korvath::Advertisement::Network
