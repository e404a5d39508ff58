#pragma once

#include "engine/Core/Event.h"

namespace Korvath::Advertisement {

// How an ad ended. Success grants a rewarded request's reward. Shown tells a failure that came before
// anything was on screen (no ad, or it could not be shown) from an ad the viewer closed before the end.
class AdShowResult {
public:
    explicit AdShowResult(bool success, bool shown = true) : _success(success), _shown(success || shown) {}
    bool Success() const { return _success; }
    bool Shown() const { return _shown; }

private:
    bool _success;
    bool _shown;
};

class IAd;
using AdClosedEvent = Engine::Event<IAd*, const AdShowResult&>;

// The game's ad contract: the network wrappers and the house panels.
class IAd {
public:
    virtual ~IAd() = default;
    virtual bool IsShowing() const = 0;
    // Raised with this ad and the result when an ad ends.
    virtual AdClosedEvent& AdClosed() = 0;
    // True when something is being shown.
    virtual bool Show() = 0;
};

class ICanShowBanner : public IAd {
public:
    virtual void Hide() = 0;
};
}  // namespace Korvath::Advertisement
