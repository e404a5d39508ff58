#pragma once

#include "engine/Core/Object.h"
#include "game/AddsController/IAd.h"

namespace Korvath::Advertisement::Network {

// Base of the wrappers over the ad network. The first wrapper ever made initialises the network; each
// wrapper reports the end of its ads through AdClosed. AdsInit owns the wrappers; callbacks of the network
// reach a wrapper only while it exists.
class NetworkAdBase : public Engine::Object {
public:
    NetworkAdBase();
    bool IsShowing() const { return _isShowing; }

    // Cleans up, clears IsShowing (first, so a listener may show again) and raises AdClosed.
    virtual void AfterShowingAd();
    virtual AdShowResult CleanUp() = 0;
    void AdError(const AdShowResult& result);

    // The next wrapper initialises the network again; for tests that reset the network.
    static void ResetInitialization() { _initialized = false; }

protected:
    Advertisement::AdClosedEvent _adClosed;
    bool _isShowing = false;

private:
    static inline bool _initialized = false;
};
}  // namespace Korvath::Advertisement::Network
