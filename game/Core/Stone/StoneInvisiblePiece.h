#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Task.h"
#include "engine/Render/MeshFilter.h"
#include "engine/Render/MeshRenderer.h"
#include "game/Core/FossilAndStone/IPiece.h"
#include "game/Core/Health/IHP.h"

namespace Core::Stone {
class StoneColliderPiece;

// The hidden visual of one fragment: the stone is drawn by one merged mesh of its whole pieces, and a
// fragment draws itself once it is below its maximum (hit, or restored so), cracked by its lost health and
// glowing along the emission curve after each hit. Both values go to every material of the fragment's
// renderer (its own copies) as "_Cracks" and "_EmissionIntensity", which the stone shader draws.
class StoneInvisiblePiece final : public Engine::Component, public FossilAndStone::IInvisiblePiece {
public:
    // Keys of the emission curve as (time, value), by time.
    void Init(StoneColliderPiece& stonePiece, std::vector<glm::vec2> emissionCurve);
    void ShowOnStoneCrush() override;
    // One run at a time: a new hit restarts it, so an older run never writes over a newer one.
    void StartEmissionEffect();

    Engine::MeshFilter* MeshFilter() const { return _meshFilter.Get(); }
    float Cracks() const { return _cracks; }
    float EmissionIntensity() const { return _emissionIntensity; }
    static float Evaluate(const std::vector<glm::vec2>& curve, float time);

    std::string_view TypeName() const override { return "StoneInvisiblePiece"; }

private:
    void OnHealthChanged(Health::IHP* hp, const Health::HealthData& data);
    void OnDied();
    void SetShown(bool shown);
    void SetCracks(const Health::IHP& hp);
    void SetEmissionIntensity(float intensity);
    void SetMaterialsFloat(std::string_view name, float value);
    Engine::Task EmissionRun();

    std::vector<glm::vec2> _emissionCurve;
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    Engine::Ref<Engine::MeshFilter> _meshFilter;
    Engine::Ref<StoneColliderPiece> _stonePiece;
    Engine::ConnectionList _hp;
    float _cracks = 0;
    float _emissionIntensity = 0;
};
}  // namespace Core::Stone
