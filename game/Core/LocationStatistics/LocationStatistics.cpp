/*
 * Keeps two running counters fed by the listener's events or by direct calls. OnEnable stores its
 * subscriptions in _connections, which OnDisable clears, so enabling again does not count an event
 * twice.
 */
#include "game/Core/LocationStatistics/LocationStatistics.h"

#include "engine/Data/Reflector.h"

namespace Core::LocationStatistics {

void LocationStatistics::OnEnable() {
    // A listener set after this point is picked up only at the next enable.
    if (!_listener) return;
    _connections += _listener->FossilCleaned().AddListener([this] { OnFossilCleaned(); });
    _connections += _listener->StoneCleaned().AddListener([this] { OnStoneCleaned(); });
}

void LocationStatistics::OnFossilCleaned() {
    ++_fossilsCleaned;
    ++_rocksCleaned;
}

void LocationStatistics::OnStoneCleaned() {
    ++_rocksCleaned;
}
void LocationStatistics::IncreaseFossilCleaned() {
    ++_fossilsCleaned;
}
void LocationStatistics::IncreaseRocksCrushed() {
    ++_rocksCleaned;
}

void LocationStatistics::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_listener", _listener);
}
}  // namespace Core::LocationStatistics
