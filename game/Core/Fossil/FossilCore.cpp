/*
 * Links a fossil's health to taps, to a short protection after the first hit and to the fragments
 * revealed when the rock bursts. A tap on FossilCollider goes to the tool action together with the
 * core and the click position, and damage given to the core lands in the MonoHealth on its object.
 * FossilCoreFirstDamage changes the multiplier and enabled state of that same MonoHealth, so the
 * health must exist before it awakes.
 */
#include "game/Core/Fossil/FossilCore.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "game/Core/UserInput/SimpleClickData.h"

namespace Core::Fossil {

Health::MonoHealth& FossilCore::HealthImplementation() {
    // Looked up on first use and again if the Ref has gone null; an object without a MonoHealth
    // gets one.
    if (_healthImplementation.Get() == nullptr) {
        auto* health = Component::GetGameObject().GetComponent<Health::MonoHealth>();
        if (health == nullptr) health = &Component::GetGameObject().AddComponent<Health::MonoHealth>();
        _healthImplementation = health;
    }
    return *_healthImplementation.Get();
}

void FossilCore::Init(const FossilData& stats, float health) {
    _fragility = stats.Fragility();
    HealthImplementation().Init(stats.BaseHealth(), health);
}

void FossilCoreFirstDamage::Awake() {
    auto* health = GetGameObject().GetComponent<Health::MonoHealth>();
    if (health == nullptr) {
        Engine::Log::Error("FossilCoreFirstDamage needs a MonoHealth on " + GetGameObject().GetName(), this);
        return;
    }
    _health = health;
    // DamageReceived comes before the damage is applied, so the first hit is halved.
    _connections += health->DamageReceived().Add([this](Health::IHP*) { OnFirstDamage(); });
    health->SetDamageMultiply(0.5f);
    _timer = std::make_unique<TimeComponents::Timer>(IMMUNE_DURATION);
    _connections += _timer->OnComplete().Add([this] { EndProtection(); });
    // Disabled until the first hit, so Update does not advance the timer and the protection time
    // starts only with that hit.
    SetEnabled(false);
}

void FossilCoreFirstDamage::OnFirstDamage() {
    // Dropping the damage subscription makes this a one-time step. Clear drops the timer's
    // subscription too, so it is added again; without it the health would stay disabled.
    _connections.Clear();
    _connections += _timer->OnComplete().Add([this] { EndProtection(); });
    SetEnabled(true);
    // Switched off after this damage has gone through: the component is disabled for the next ones.
    if (Health::MonoHealth* health = _health.Get()) health->SetEnabled(false);
}

void FossilCoreFirstDamage::Update() {
    if (_timer && !_ended) _timer->UpdateTime(Engine::Time::DeltaTime());
}

void FossilCoreFirstDamage::EndProtection() {
    if (_ended) return;
    _ended = true;
    if (Health::MonoHealth* health = _health.Get()) {
        // Both changes are undone together: a first hit of 2 counted as 1, and from here a hit of
        // 2 counts as 2 again.
        health->SetEnabled(true);
        health->SetDamageMultiply(1);
    }
    Engine::Destroy(this);
}

void FossilCollider::Init(FossilAndStone::IPieceInteract* toolAction, FossilCore& core) {
    _pieceInteract = toolAction;
    _core = &core;
    // On a repeated Init, the death of the earlier core must no longer disable this collider.
    _connections.Clear();
    _connections += core.Health().Died().Add([this](Health::IHP*) { SetEnabled(false); });
    _meshCollider = GetGameObject().GetComponent<Engine::MeshCollider>();
}

void FossilCollider::Interact(const Korvath::UserInput::EventArgs& args) {
    if (!IsActiveAndEnabled()) return;
    // A reference cast throws std::bad_cast on a mismatch, so an enabled collider must be given
    // SimpleClickData.
    const auto& click = dynamic_cast<const Korvath::UserInput::SimpleClickData&>(args);
    FossilCore* core = _core.Get();
    FossilAndStone::IPieceInteract* action = _pieceInteract.Get();
    if (core == nullptr || action == nullptr) return;
    action->Interact(*core, click.ClickPosition());
}

void FossilInvisiblePiece::Awake() {
    _meshRenderer = GetGameObject().GetComponent<Engine::MeshRenderer>();
    _meshFilter = GetGameObject().GetComponent<Engine::MeshFilter>();
}

void FossilInvisiblePiece::ShowOnStoneCrush() {
    // Awake may not have run yet, so the lookup is made here; an object without a renderer is left
    // as it is.
    if (_meshRenderer.Get() == nullptr) Awake();
    if (Engine::MeshRenderer* renderer = _meshRenderer.Get()) renderer->SetEnabled(true);
}
}  // namespace Core::Fossil
