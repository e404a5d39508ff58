#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Core/Common/SedimentaryRockListener.h"

namespace Core::LocationStatistics {

// This scene's counts of cleaned fossils and cleaned rocks, for the exit panel. Not saved: both start at 0
// in each scene. Listens to the rock-in-hand listener while enabled.
class LocationStatistics final : public Engine::Component {
public:
    int FossilsCleaned() const { return _fossilsCleaned; }
    int RocksCleaned() const { return _rocksCleaned; }

    // A cleaned fossil also counts as a cleaned rock.
    void OnFossilCleaned();
    void OnStoneCleaned();
    void IncreaseFossilCleaned();
    // There is no separate count of crushed rocks: they count as cleaned.
    void IncreaseRocksCrushed();

    void SetListener(Common::SedimentaryRockListener* listener) { _listener = listener; }
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "LocationStatistics"; }

protected:
    void OnEnable() override;
    void OnDisable() override { _connections.Clear(); }

private:
    Engine::Ref<Common::SedimentaryRockListener> _listener;
    int _fossilsCleaned = 0;
    int _rocksCleaned = 0;
    Engine::ConnectionList _connections;
};
}  // namespace Core::LocationStatistics
