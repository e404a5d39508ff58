/*
 * Initialises the ad network from the first constructor to run and reports the end of an ad to
 * listeners, with the result of the subclass's CleanUp.
 */
#include "game/AddsController/Network/NetworkAdBase.h"

#include <fmt/format.h>

#include "engine/Core/Log.h"
#include "engine/Platform/AdNetwork.h"

namespace Korvath::Advertisement::Network {
NetworkAdBase::NetworkAdBase() {
    if (_initialized) return;
    Engine::AdNetwork::SetRaiseAdEventsOnMainThread(true);
    Engine::AdNetwork::Initialize([](const Engine::AdInitStatus& status) {
        Engine::Log::Info(fmt::format("{0} init status: {1}", "NetworkAdBase", status.ToString()));
    });
    _initialized = true;
}

void NetworkAdBase::AfterShowingAd() {
    AdShowResult result = CleanUp();
    _isShowing = false;
    AdError(result);
}

void NetworkAdBase::AdError(const AdShowResult& result) {
    // This base is not an IAd itself; the cast reaches the IAd side that the concrete wrapper
    // inherits next to it.
    _adClosed.Raise(dynamic_cast<IAd*>(this), result);
}
}  // namespace Korvath::Advertisement::Network
