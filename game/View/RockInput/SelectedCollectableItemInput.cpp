/*
 * Turns pointer input into turning or striking the item in hand. Awake picks the cursor and builds
 * the states, so it has to run before the other callbacks. While enabled, the component keeps
 * _target in step with the holder's events, and Update chooses a state each frame from pointer
 * movement and target. SwitchState turns the old state off before the new one on, and RotateState
 * reads the target back through the component.
 */
#include "game/View/RockInput/SelectedCollectableItemInput.h"

#include "engine/Core/GameObject.h"
#include "engine/Data/Reflector.h"
#include "engine/Physics/Physics.h"
#include "game/Core/FossilAndStone/MyLayerMasks.h"
#include "game/Core/UserInput/IInteractable.h"
#include "game/Core/UserInput/SimpleClickData.h"

namespace Korvath::Vastrel::Stones {

void ClickState::TurnOn() {
    if (UserInput::ICursor* input = _input.Get())
        _release = input->OnMouseUp().Add([this](glm::vec2 position) { HandleClick(position); });
}

void ClickState::HandleClick(glm::vec2 clickedPosition) {
    UserInput::ICursor* input = _input.Get();
    Engine::Camera* camera = _camera.Get();
    // The last release must count as a tap, so letting go after anything else strikes nothing.
    if (input == nullptr || camera == nullptr || !input->LastRelease().IsTap()) return;
    auto hit = Engine::Physics::Raycast(camera->ScreenPointToRay(clickedPosition), Engine::Physics::Infinity,
                                        _layerMask);
    if (!hit || hit->GetCollider() == nullptr) return;
    // The component is looked up on the object that owns the collider, and it receives the world
    // point of the hit rather than the screen position.
    if (auto* interactable = hit->GetCollider()->GetGameObject().GetComponent<UserInput::IInteractable>())
        interactable->Interact(UserInput::SimpleClickData(hit->point));
}

void RotateState::TurnOn() {
    _handler->StartCoroutine(Move());
}

void RotateState::TurnOff() {
    // Move runs on the component itself, so this stops every coroutine there, not just the turning
    // loop.
    _handler->StopAllCoroutines();
}

Engine::Task RotateState::Move() {
    // The target is read again each frame: a swapped item is turned from the next step on, and an
    // emptied hand ends the loop.
    while (Core::CompleteRock::ICollectableItem* target = _handler->Target()) {
        _input.Rotate(target->GetGameObject().GetTransform());
        co_await Engine::NextFrame();
    }
}
}  // namespace Korvath::Vastrel::Stones

namespace View::Rock {
using namespace Korvath::Vastrel::Stones;
using Core::CompleteRock::ICollectableItem;
using Core::CompleteRock::IRock;

void SelectedCollectableItemInput::Awake() {
    if (Korvath::UserInput::MouseHandler* cursor = _cursor.Get()) {
        _input = cursor;
    } else {
        _nullCursor = std::make_unique<Korvath::UserInput::NullCursor>();
        _input = _nullCursor.get();
        Engine::Log::Error("You didn't pass input to " + GetGameObject().GetName(), &GetTransform());
    }
    _stoneLayerMask = ::MyLayerMasks::StoneLayer();
    _states.emplace_back(typeid(ClickState),
                         std::make_unique<ClickState>(_camera.Get(), *_input, _stoneLayerMask));
    _states.emplace_back(typeid(RotateState), std::make_unique<RotateState>(*_input, *this));
    _states.emplace_back(typeid(NullState), std::make_unique<NullState>());
    // NullState is added last, so back() is that state. It becomes current without a TurnOn call.
    _currentState = _states.back().second.get();
    SetEnabled(false);
}

void SelectedCollectableItemInput::OnEnable() {
    Core::CompleteRock::CollectableItemHolder* holder = _holder.Get();
    if (holder == nullptr) return;
    // The events report later changes only, so an item already in hand has to be read here.
    _target = holder->Current();
    _holderConnections += holder->CurrentUpdated().Add(
        [this](ICollectableItem* oldOne, ICollectableItem* newOne) { UpdateTarget(oldOne, newOne); });
    // Followed too, so a hand emptied while the input stays on never leaves a stale target to turn.
    _holderConnections += holder->CurrentSet().Add([this](ICollectableItem* item) { _target = item; });
    _holderConnections += holder->CurrentDiscarded().Add([this](ICollectableItem*) { _target = nullptr; });
}

void SelectedCollectableItemInput::OnDisable() {
    // The connections go first, so no holder event can set the target again once it is cleared.
    _holderConnections.Clear();
    _target = nullptr;
    StopAllCoroutines();
    // A state left current would keep listening: a disabled input must not strike.
    SwitchState<NullState>();
}

void SelectedCollectableItemInput::Update() {
    ICollectableItem* target = _target.Get();
    // Movement is tested before the kind of item, so dragging a held rock turns it instead of
    // readying a strike. With no movement, an empty hand gives a null cast and ends in NullState.
    if (_input->IsMoving()) {
        if (target != nullptr)
            SwitchState<RotateState>();
        else
            SwitchState<NullState>();
    } else if (dynamic_cast<IRock*>(target) != nullptr) {
        SwitchState<ClickState>();
    } else {
        SwitchState<NullState>();
    }
}

void SelectedCollectableItemInput::UpdateTarget(ICollectableItem*, ICollectableItem* item2) {
    _target = item2;
}

void SelectedCollectableItemInput::SwitchState(std::type_index type) {
    for (auto& [kind, state] : _states) {
        if (kind != type) continue;
        // Update asks for a state every frame. Returning here keeps the current one from being
        // turned off and on again, which would restart its coroutine or its listening.
        if (state.get() == _currentState) return;
        if (_currentState != nullptr) _currentState->TurnOff();
        // Set before TurnOn, so CurrentState already gives the new state to whatever TurnOn runs.
        // A type missing from the list leaves the current state alone.
        _currentState = state.get();
        _currentState->TurnOn();
        return;
    }
}

void SelectedCollectableItemInput::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_cursor", _cursor)("_holder", _holder)("_camera", _camera);
}
}  // namespace View::Rock
