/*
 * Spawns effects when an instrument strikes stone. Both components subscribe to the instrument box
 * in OnEnable and disconnect in OnDisable. The rock hit leaves its copy at the click point in the
 * world, turned to the surface under the pointer; the coin effect hangs its copy under the main
 * camera and passes the particles a start point relative to it. Each copy is given a way to end
 * before it is switched on.
 */
#include "game/View/Effects/RockHitEffectInput.h"

#include <glm/gtx/quaternion.hpp>

#include "engine/Animation/ParticleSystem.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Transform.h"
#include "engine/Data/Instantiate.h"
#include "engine/Data/Reflector.h"
#include "engine/Input/InputActionCodec.h"
#include "engine/Physics/Physics.h"
#include "game/View/Effects/LifeTime.h"

namespace Korvath {
using Core::FossilAndStone::PieceType;
using Core::FossilInstruments::InstrumentUsedData;

namespace {
// A use that selected no piece counts as no strike on stone.
bool StoneWasStruck(const InstrumentUsedData& data) {
    return data.SelectedPiece() != nullptr && data.SelectedPiece()->Type() == PieceType::Stone;
}
}  // namespace

RockHitEffectInput::RockHitEffectInput()
    : _clickPosition("ClickPosition", Engine::InputActionType::Value, "<Pointer>/position") {}

void RockHitEffectInput::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_effect_PREFAB", _effect_PREFAB)("_clickPosition", _clickPosition);
    r("_visualEffectParametrName", _visualEffectParametrName)("_camera", _camera);
    r("_fossilInstrumentManager", _fossilInstrumentManager);
}

void RockHitEffectInput::Awake() {
    _clickPosition.Enable();
    // A camera set in data is kept; the main camera is only the fallback.
    if (_camera.Get() == nullptr) _camera = Engine::Camera::Main();
}

void RockHitEffectInput::OnEnable() {
    if (auto* box = _fossilInstrumentManager.Get())
        _used = box->InstrumentUsed().Add([this](const InstrumentUsedData& d) { OnInstrumentUsed(d); });
    else
        Engine::Log::Error("You didn't pass instrument box to " + GetGameObject().GetName(), this);
}

void RockHitEffectInput::OnDisable() {
    _used.Disconnect();
}

void RockHitEffectInput::OnInstrumentUsed(const InstrumentUsedData& data) {
    Engine::GameObject* prefab = _effect_PREFAB.Get();
    // Tested before the strike itself, so an empty prefab warns on every use of an instrument,
    // even one that hits no stone.
    if (prefab == nullptr) {
        Engine::Log::Warning("Could not create effect! The prefab is empty!", &GetGameObject());
        return;
    }
    if (!StoneWasStruck(data) || !data.PieceDamaged()) return;
    Engine::GameObject& effect = Engine::Instantiate(*prefab);
    effect.GetTransform().SetPosition(data.ClickPosition());
    // The unrotated pose is what remains when there is no camera or the ray hits nothing.
    effect.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
    LifeTime::EnsureEnds(effect);
    if (Engine::Camera* camera = _camera.Get()) {
        // The ray goes through the pointer, not the click position in the data. Its hit turns the
        // effect's up axis onto the surface normal: a normal of (0, 0, 1) makes the effect's +Y
        // point along +Z.
        auto hit = Engine::Physics::Raycast(camera->ScreenPointToRay(_clickPosition.ReadVector2()));
        if (hit)
            effect.GetTransform().SetRotation(glm::rotation(glm::vec3(0, 1, 0), glm::normalize(hit->normal)));
    }
    // Templates wait inactive in their scene; the copy is what shows.
    effect.SetActive(true);
}

void CoinEffect::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_effect_PREFAB", _effect_PREFAB)("_effectSpawnPosition", _effectSpawnPosition);
    r("_endCoinPosition", _endCoinPosition)("_startPositionParametrName", _startPositionParametrName);
    r("_endPositionParametrName", _endPositionParametrName)("_instruments", _instruments);
}

void CoinEffect::OnEnable() {
    if (auto* box = _instruments.Get())
        _used = box->InstrumentUsed().Add([this](const InstrumentUsedData& d) { OnInstrumentUsed(d); });
    else
        Engine::Log::Error("You didn't pass instrument box to " + GetGameObject().GetName(), this);
}

void CoinEffect::OnDisable() {
    _used.Disconnect();
}

void CoinEffect::OnInstrumentUsed(const InstrumentUsedData& data) {
    // Only the piece's type matters here; a strike that did no damage still plays the effect.
    if (!StoneWasStruck(data)) return;
    Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) return;
    glm::vec3 cameraPosition = camera->GetTransform().GetPosition();
    glm::vec3 click = data.ClickPosition();
    // The click's own depth is replaced by the plane z = 0. A click at (3, 2, 5) with the camera
    // at (1, 1, -10) gives (2, 1, 10).
    Play({click.x - cameraPosition.x, click.y - cameraPosition.y, 0 - cameraPosition.z});
}

// Takes a world position and, unlike the instrument path, keeps its z when making it relative to
// the camera.
void CoinEffect::ShowEffect(const glm::vec3& startPosition) {
    if (Engine::Camera* camera = Engine::Camera::Main())
        Play(startPosition - camera->GetTransform().GetPosition());
}

void CoinEffect::Play(const glm::vec3& relativeStart) {
    Engine::GameObject* prefab = _effect_PREFAB.Get();
    Engine::Camera* camera = Engine::Camera::Main();
    if (prefab == nullptr || camera == nullptr) return;
    Engine::GameObject& effect = Engine::Instantiate(*prefab, &camera->GetTransform());
    LifeTime::EnsureEnds(effect);
    effect.SetActive(true);
    if (auto* particles = effect.GetComponent<Engine::ParticleSystem>()) {
        // The start point is set before Play, so the particles start with this burst's value.
        particles->SetVector3(_startPositionParametrName, relativeStart);
        particles->Play();
    }
}
}  // namespace Korvath
