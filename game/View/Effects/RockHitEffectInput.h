#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Input/InputAction.h"
#include "engine/Render/Camera.h"
#include "game/Core/FossilInstruments/FossilInstrumentBox.h"

namespace Korvath {

// A hit effect at the struck point of a stone piece that a tap damaged, turned along the surface under the
// pointer. Each copy ends by itself (see LifeTime::EnsureEnds).
class RockHitEffectInput : public Engine::Component {
public:
    RockHitEffectInput();

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "RockHitEffectInput"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnInstrumentUsed(const Core::FossilInstruments::InstrumentUsedData& data);

    Engine::Ref<Engine::GameObject> _effect_PREFAB;
    Engine::InputAction _clickPosition;
    std::string _visualEffectParametrName;
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Core::FossilInstruments::FossilInstrumentBox> _fossilInstrumentManager;
    Engine::Connection _used;
};

// Coins from the struck point of a stone piece, a visual effect under the main camera aimed by a named
// vector parameter.
class CoinEffect : public Engine::Component {
public:
    void ShowEffect(const glm::vec3& startPosition);

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "CoinEffect"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnInstrumentUsed(const Core::FossilInstruments::InstrumentUsedData& data);
    void Play(const glm::vec3& relativeStart);

    Engine::Ref<Engine::GameObject> _effect_PREFAB;
    Engine::Ref<Engine::Transform> _effectSpawnPosition;
    Engine::Ref<Engine::Transform> _endCoinPosition;
    std::string _startPositionParametrName = "StartPosition";
    std::string _endPositionParametrName;
    Engine::Ref<Core::FossilInstruments::FossilInstrumentBox> _instruments;
    Engine::Connection _used;
};
}  // namespace Korvath
