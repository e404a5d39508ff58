#pragma once

#include "engine/Core/Component.h"
#include "game/AddsController/IAd.h"

namespace Korvath::Advertisement {

// The house rewarded panel, inside the overlay "Ads". Show stops the game and opens the panel; the panel
// reports its closing when its object is disabled. The time scale goes back to what it was before Show
// however the panel closes; a panel that goes with its scene reports no reward.
class EmptyRewardAd final : public Engine::Component, public IAd {
public:
    bool IsShowing() const override;
    AdClosedEvent& AdClosed() override { return _adClosed; }
    bool Show() override;

    std::string_view TypeName() const override { return "EmptyRewardAd"; }

protected:
    void OnDisable() override;

private:
    AdClosedEvent _adClosed;
    float _timeScaleBeforeShow = 1;
    bool _stoppedTime = false;
};
}  // namespace Korvath::Advertisement
