#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Render/Camera.h"
#include "game/Core/CompleteRock/CollectableItemHolder.h"
#include "game/Core/UserInput/MouseHandler.h"
#include "game/Core/UserInput/NullCursor.h"
#include "game/View/RockInput/InputState.h"

namespace View::Rock {

// What the pointer does to the item in hand, chosen every frame: a drag turns it (RotateState), a tap on a
// held rock strikes it (ClickState), anything else does nothing (NullState). Disabled at creation; the dig
// level's screen states enable it. Owns its states; while disabled none of them listens.
class SelectedCollectableItemInput final : public Engine::Component {
public:
    Core::CompleteRock::ICollectableItem* Target() const { return _target.Get(); }
    void UpdateTarget(Core::CompleteRock::ICollectableItem* item1,
                      Core::CompleteRock::ICollectableItem* item2);

    template <class T>
    void SwitchState() {
        SwitchState(std::type_index(typeid(T)));
    }
    void SwitchState(std::type_index type);
    Korvath::Vastrel::Stones::InputState* CurrentState() const { return _currentState; }

    // Call before the component wakes (editor data in a scene).
    void Set(Korvath::UserInput::MouseHandler* cursor, Core::CompleteRock::CollectableItemHolder* holder,
             Engine::Camera* camera) {
        _cursor = cursor;
        _holder = holder;
        _camera = camera;
    }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "SelectedCollectableItemInput"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::Ref<Korvath::UserInput::MouseHandler> _cursor;
    Engine::Ref<Core::CompleteRock::CollectableItemHolder> _holder;
    Engine::Ref<Engine::Camera> _camera;
    Engine::LayerMask _stoneLayerMask;
    Engine::Ref<Core::CompleteRock::ICollectableItem> _target;
    std::unique_ptr<Korvath::UserInput::NullCursor> _nullCursor;
    Korvath::UserInput::ICursor* _input = nullptr;
    Korvath::Vastrel::Stones::InputState* _currentState = nullptr;
    std::vector<std::pair<std::type_index, std::unique_ptr<Korvath::Vastrel::Stones::InputState>>> _states;
    Engine::ConnectionList _holderConnections;
};
}  // namespace View::Rock
