/*
 * Alternates between two phases told apart by _moving: feeding idle time to _timer, and steering
 * the camera onto a rock. The timer's completion calls FindRock, which picks the target; from then
 * on Update passes the camera the remaining x offset until a mouse release calls ResetGlide. Awake
 * has to build the timer before OnEnable, which resets it and subscribes to it.
 */
#include "game/View/Rock/IdleCameraToStone.h"

#include <cmath>

#include "engine/Core/Time.h"
#include "engine/Data/Reflector.h"
#include "game/Core/StoneGeneration/RandomRockData.h"

namespace View::Rock {
namespace {
// Null is accepted because callers pass the raw result of a Ref.
bool Waiting(const Engine::GameObject* rock) {
    return rock != nullptr && rock->ActiveSelf();
}
}  // namespace

void IdleCameraToStone::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("cameraMovement", cameraMovement)("userInput", userInput)("initTime", initTime);
}

void IdleCameraToStone::Awake() {
    _timer = std::make_unique<Core::TimeComponents::Timer>(initTime);
}

template <class T>
void IdleCameraToStone::TakeObjects(const std::vector<T*>& rocks) {
    // A second Init replaces the earlier rocks instead of adding to them.
    _notReadyRocks.clear();
    for (T* rock : rocks)
        if (rock != nullptr) _notReadyRocks.emplace_back(&rock->GetGameObject());
    // The list is filled before activation, so it is ready when OnEnable prunes it.
    Component::GetGameObject().SetActive(true);
}

void IdleCameraToStone::Init(const std::vector<Core::CompleteRock::NotReadyRock*>& notReadyRocks) {
    TakeObjects(notReadyRocks);
}

void IdleCameraToStone::Init(const std::vector<Core::CompleteRock::IRock*>& rocks) {
    TakeObjects(rocks);
}

void IdleCameraToStone::OnEnable() {
    // Only destroyed rocks are dropped. Switched-off ones stay listed and FindRock skips them, so
    // a rock switched on again can still be chosen.
    std::erase_if(_notReadyRocks, [](const Engine::Ref<Engine::GameObject>& rock) { return !rock; });
    ResetGlide();
    if (Korvath::UserInput::MouseHandler* input = userInput.Get())
        _connections += input->OnMouseUp().Add([this](glm::vec2) { ResetGlide(); });
    _connections += _timer->OnComplete().Add([this] { FindRock(); });
}

void IdleCameraToStone::OnDisable() {
    _connections.Clear();
}

void IdleCameraToStone::ResetGlide() {
    _timer->Reset();
    _moving = false;
    _currentRock = nullptr;
}

void IdleCameraToStone::FindRock() {
    _moving = false;
    _currentRock = nullptr;
    CameraComponents::CameraMovement* camera = cameraMovement.Get();
    if (camera == nullptr) return;
    float cameraX = camera->GetTransform().GetPosition().x;
    Engine::GameObject* nearest = nullptr;
    float nearestDistance = 0;
    // With the camera at x = 2 and rocks at 5, 0 and 4, the distances are 3, 2 and 2: the rock at
    // 0 wins, as the later 2 is not strictly less.
    for (const Engine::Ref<Engine::GameObject>& ref : _notReadyRocks) {
        Engine::GameObject* rock = ref.Get();
        if (!Waiting(rock)) continue;
        float distance = std::abs(rock->GetTransform().GetPosition().x - cameraX);
        // Strictly nearer only, so equal distances keep the list's order.
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = rock;
            nearestDistance = distance;
        }
    }
    if (nearest == nullptr) return;
    _currentRock = Engine::Ref<Engine::GameObject>(nearest);
    _moving = true;
}

void IdleCameraToStone::Update() {
    Korvath::UserInput::MouseHandler* input = userInput.Get();
    // During a drag neither the timer advances nor the camera is steered, but the target is kept.
    if (input != nullptr && input->IsMoving()) return;
    if (!_moving) {
        _timer->UpdateTime(Engine::Time::DeltaTime());
        return;
    }
    // The rock was picked, converted or destroyed since: glide to the next one instead.
    if (!Waiting(_currentRock.Get())) FindRock();
    CameraComponents::CameraMovement* camera = cameraMovement.Get();
    Engine::GameObject* rock = _currentRock.Get();
    // Checked again because FindRock may have found nothing and cleared _moving.
    if (!_moving || camera == nullptr || rock == nullptr) return;
    // A rock at x = 5 with the camera at 2 gives a move of (3, 0, 0).
    float offset = rock->GetTransform().GetPosition().x - camera->GetTransform().GetPosition().x;
    if (offset != 0) camera->Move(glm::vec3(offset, 0, 0));
}
}  // namespace View::Rock
