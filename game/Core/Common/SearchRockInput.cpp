#include "game/Core/Common/SearchRockInput.h"

#include <exception>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Data/Reflector.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Physics/Physics2D.h"
#include "engine/Render/Camera.h"
#include "game/Core/Common/RockHelper.h"

namespace Core::Common {
namespace {
// The world point under a screen point, on the plane z = 0 for a perspective camera (the 2D query ignores
// depth; an orthographic camera gives the same x and y at every depth).
bool WorldPoint(const Engine::Camera& camera, glm::vec2 screen, glm::vec2& world) {
    if (camera.IsOrthographic()) {
        world = glm::vec2(camera.ScreenToWorldPoint(glm::vec3(screen, 0)));
        return true;
    }
    Engine::Ray ray = camera.ScreenPointToRay(screen);
    if (std::abs(ray.direction.z) < 1e-6f) return false;
    float t = -ray.origin.z / ray.direction.z;
    if (t < 0) return false;
    world = glm::vec2(ray.origin + ray.direction * t);
    return true;
}

// Clears the flag however the pick ends.
struct Flag {
    bool& value;
    explicit Flag(bool& v) : value(v) { value = true; }
    ~Flag() { value = false; }
};
}  // namespace

void SearchRockInput::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_input", _input)("rockSelected", rockSelected)("_listener", _listener)("_holder", _holder);
}

void SearchRockInput::Set(Korvath::UserInput::MouseHandler* input, GameHolderListener* listener,
                          CompleteRock::CollectableItemHolder* holder) {
    _input = input;
    _listener = listener;
    _holder = holder;
    Follow();
}

void SearchRockInput::Awake() {
    Follow();
}

void SearchRockInput::Follow() {
    _holderConnections.Clear();
    CompleteRock::CollectableItemHolder* holder = _holder.Get();
    if (holder == nullptr) return;
    _holderConnections +=
        holder->CurrentDiscarded().Add([this](CompleteRock::ICollectableItem* item) { Enable(item); });
    _holderConnections +=
        holder->CurrentSet().Add([this](CompleteRock::ICollectableItem* item) { Disable(item); });
}

void SearchRockInput::Enable(CompleteRock::ICollectableItem*) {
    SetEnabled(true);
}

void SearchRockInput::Disable(CompleteRock::ICollectableItem*) {
    SetEnabled(false);
}

void SearchRockInput::OnEnable() {
    StartCoroutine(WaitBeforeEnable());
}

void SearchRockInput::OnDisable() {
    // The pending wait goes too, so a component switched off within it never starts listening.
    StopAllCoroutines();
    _mouseUp.Disconnect();
}

Engine::Task SearchRockInput::WaitBeforeEnable() {
    co_await Engine::WaitForSeconds(ENABLE_DELAY);
    Korvath::UserInput::MouseHandler* input = _input.Get();
    if (input == nullptr || _mouseUp.IsConnected()) co_return;
    _mouseUp = input->OnMouseUp().Add([this](glm::vec2 position) { HandleClick(position); });
}

void SearchRockInput::Resume() {
    CompleteRock::CollectableItemHolder* holder = _holder.Get();
    if (holder == nullptr || holder->IsFree()) SetEnabled(true);
}

void SearchRockInput::HandleClick(glm::vec2 clickedPosition) {
    Korvath::UserInput::MouseHandler* input = _input.Get();
    if (_rayCasting || input == nullptr || input->IsOverUI() || !input->LastRelease().IsTap()) return;
    Engine::Camera* camera = Engine::Camera::Main();
    glm::vec2 world;
    if (camera == nullptr || !WorldPoint(*camera, clickedPosition, world)) return;
    Engine::Collider2D* hit = Engine::Physics2D::OverlapPoint(world);
    if (hit == nullptr) return;
    auto* selector = hit->GetGameObject().GetComponent<CompleteRock::IRockSelector>();
    if (selector == nullptr) return;
    GameHolderListener* listener = _listener.Get();
    // A point still busy with a flight, or a hand not empty, would strand the rock: leave it lying.
    if (listener == nullptr || !listener->CanPickUp()) return;

    Flag rayCasting(_rayCasting);
    SetEnabled(false);
    CompleteRock::IRock* rock = nullptr;
    try {
        rock = selector->Rock();
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, this);
    }
    if (rock == nullptr) {
        Engine::Log::Error("The rock under the tap could not be made; it stays where it lies", this);
        Resume();
        return;
    }
    rockSelected.Invoke();
    selector->CleanUp();
    if (!listener->PickUpItem(rock)) {
        // Not taken after all: the rock lies where it is, pickable again.
        RockHelper::AddSelector(*rock);
        Resume();
    }
}
}  // namespace Core::Common
