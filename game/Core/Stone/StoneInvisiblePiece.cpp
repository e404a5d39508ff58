/*
 * Drives the look of a single stone fragment from its health. Init hides the renderer and
 * subscribes to the health component; from then on a decrease shows the fragment, writes its
 * cracks and restarts the glow, and death hides it for good. Cracks and glow both pass through
 * SetMaterialsFloat, while the last values stay readable in the fields. The glow is a coroutine
 * that samples the curve through Evaluate once a frame.
 */
#include "game/Core/Stone/StoneInvisiblePiece.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "game/Core/Stone/StoneColliderPiece.h"

namespace Core::Stone {

void StoneInvisiblePiece::Init(StoneColliderPiece& stonePiece, std::vector<glm::vec2> emissionCurve) {
    _stonePiece = &stonePiece;
    _meshFilter = GetGameObject().GetComponent<Engine::MeshFilter>();
    _meshRenderer = GetGameObject().GetComponent<Engine::MeshRenderer>();
    SetShown(false);
    _emissionCurve = std::move(emissionCurve);
    // Drops the connections of an earlier Init, so that a repeated call doesn't handle one hit
    // twice.
    _hp.Clear();
    if (auto* hp = GetGameObject().GetComponent<Health::IHP>()) {
        _hp += hp->HealthChanged().Add([this](Health::IHP* sender, const Health::HealthData& data) { OnHealthChanged(sender, data); });
        _hp += hp->Died().Add([this](Health::IHP*) { OnDied(); });
        // A piece restored below its maximum got its health before this visual existed; the rock's merged
        // mesh leaves it out, so it draws itself, with its cracks, from the start.
        if (hp->Value() < hp->MaxValue() && hp->Value() > 0) {
            SetShown(true);
            SetCracks(*hp);
        }
    }
}

void StoneInvisiblePiece::SetShown(bool shown) {
    if (Engine::MeshRenderer* renderer = _meshRenderer.Get()) renderer->SetEnabled(shown);
}

void StoneInvisiblePiece::SetCracks(const Health::IHP& hp) {
    // A maximum of 0 counts as no health left, which avoids the division and gives full cracks.
    // With 30 of 120 left the fraction is 0.25 and the cracks are 0.75.
    float fraction = hp.MaxValue() == 0 ? 0.0f : std::clamp(hp.Value() / hp.MaxValue(), 0.0f, 1.0f);
    _cracks = 1 - fraction;
    SetMaterialsFloat("_Cracks", _cracks);
}

void StoneInvisiblePiece::SetEmissionIntensity(float intensity) {
    _emissionIntensity = intensity;
    SetMaterialsFloat("_EmissionIntensity", intensity);
}

void StoneInvisiblePiece::SetMaterialsFloat(std::string_view name, float value) {
    if (Engine::MeshRenderer* renderer = _meshRenderer.Get())
        for (Engine::Material* material : renderer->GetMaterials()) material->SetFloat(name, value);
}

void StoneInvisiblePiece::OnHealthChanged(Health::IHP* hp, const Health::HealthData& data) {
    if (data.HealthDataType() != Health::HealthDataType::Decrease) return;
    SetShown(true);
    SetCracks(*hp);
    StartEmissionEffect();
}

void StoneInvisiblePiece::OnDied() {
    SetShown(false);
    // Once disconnected, a later health change can't show the dead fragment again.
    _hp.Clear();
}

void StoneInvisiblePiece::ShowOnStoneCrush() {
    if (StoneColliderPiece* collider = _stonePiece.Get()) collider->DisposeOnShow();
    SetShown(true);
}

void StoneInvisiblePiece::StartEmissionEffect() {
    if (!GetGameObject().ActiveInHierarchy()) return;
    StopAllCoroutines();
    StartCoroutine(EmissionRun());
}

Engine::Task StoneInvisiblePiece::EmissionRun() {
    // An empty curve gives 0 here, so the loop is skipped and the intensity is set to 0.
    float lastKey = _emissionCurve.empty() ? 0.0f : _emissionCurve.back().x;
    float timer = 0;
    while (lastKey > timer) {
        SetEmissionIntensity(Evaluate(_emissionCurve, timer));
        co_await Engine::NextFrame();
        timer += Engine::Time::DeltaTime();
    }
    // Rests at the curve's value for time 0, not at its last key.
    SetEmissionIntensity(Evaluate(_emissionCurve, 0));
}

float StoneInvisiblePiece::Evaluate(const std::vector<glm::vec2>& curve, float time) {
    if (curve.empty()) return 0;
    if (time <= curve.front().x) return curve.front().y;
    for (size_t i = 1; i < curve.size(); ++i)
        if (time <= curve[i].x) {
            // Keys (0, 0) and (0.5, 2) at time 0.25 give a span of 0.5, t = 0.5 and the value 1.
            float span = curve[i].x - curve[i - 1].x;
            float t = span <= 0 ? 1.0f : (time - curve[i - 1].x) / span;
            return curve[i - 1].y + (curve[i].y - curve[i - 1].y) * t;
        }
    return curve.back().y;
}
}  // namespace Core::Stone
