#pragma once

#include <functional>

#include "engine/Core/Event.h"
#include "game/Core/CompleteRock/ICollectableItem.h"
#include "game/Core/Health/IHP.h"

namespace View::Fossil {

// The health of the fossil inside an item, when the item is a rock with a fossil; else null. A borrow
// for the call.
Core::Health::IHP* FossilHealthOf(Core::CompleteRock::ICollectableItem* item);

// Follows the HealthChanged of one held rock's fossil through a connection, so the rock may go into a
// container, cross scenes or be destroyed while its follower is long gone.
class HeldFossilFollower {
public:
    using Handler = std::function<void(Core::Health::IHP*, const Core::Health::HealthData&)>;
    explicit HeldFossilFollower(Handler handler) : _handler(std::move(handler)) {}

    // Stops following what it followed; follows the item's fossil when it has one.
    void Follow(Core::CompleteRock::ICollectableItem* item);
    void Stop() { _connection.Disconnect(); }
    bool Following() const { return _connection.IsConnected(); }

private:
    Handler _handler;
    Engine::Connection _connection;
};
}  // namespace View::Fossil
