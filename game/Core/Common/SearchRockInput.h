#pragma once

#include <glm/vec2.hpp>

#include "engine/Core/Component.h"
#include "engine/Core/EditorEvent.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Task.h"
#include "game/Core/Common/HolderListener.h"
#include "game/Core/CompleteRock/CollectableItemHolder.h"
#include "game/Core/UserInput/MouseHandler.h"

namespace Core::Common {

// The location's tap handler: a tap on a lying rock picks it (its selector yields the rock, converting a
// preview on the way), and the rock flies to the hand. Picking is off while the hand holds or waits for
// something, and comes on 0.1 s after the hand is emptied; switching it off within that wait cancels the
// wait. A drag's release and a release over the interface pick nothing, nor does a tap while the pick-up
// point cannot take a rock. A rock that cannot be converted (the error is logged) stays where it lay and
// picking carries on.
class SearchRockInput final : public Engine::Component {
public:
    static constexpr float ENABLE_DELAY = 0.1f;

    void Enable(CompleteRock::ICollectableItem* item);
    void Disable(CompleteRock::ICollectableItem* item);
    void HandleClick(glm::vec2 clickedPosition);
    // Listening to releases now (not only enabled).
    bool IsListening() const { return _mouseUp.IsConnected(); }

    Engine::EditorEvent<>& RockSelected() { return rockSelected; }
    void Set(Korvath::UserInput::MouseHandler* input, GameHolderListener* listener,
             CompleteRock::CollectableItemHolder* holder);

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "SearchRockInput"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Task WaitBeforeEnable();
    void Follow();
    // Turns picking on again after a pick that did not happen, unless the hand took something meanwhile.
    void Resume();

    Engine::Ref<Korvath::UserInput::MouseHandler> _input;
    Engine::EditorEvent<> rockSelected;
    Engine::Ref<GameHolderListener> _listener;
    Engine::Ref<CompleteRock::CollectableItemHolder> _holder;
    bool _rayCasting = false;
    Engine::Connection _mouseUp;
    Engine::ConnectionList _holderConnections;
};
}  // namespace Core::Common
