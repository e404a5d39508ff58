#pragma once

#include <memory>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Physics/MeshCollider.h"
#include "engine/Render/MeshFilter.h"
#include "engine/Render/MeshRenderer.h"
#include "game/Core/Fossil/FossilData.h"
#include "game/Core/FossilAndStone/IPiece.h"
#include "game/Core/Health/MonoHealth.h"
#include "game/Core/TimeComponents/Timer.h"
#include "game/Core/UserInput/IInteractable.h"

namespace Core::Fossil {

// The fossil piece of a rock: a damageable piece of type Fossil over the MonoHealth of the fossil model.
class FossilCore : public Engine::Component, public FossilAndStone::IPiece {
public:
    // Maximum stats.BaseHealth; health -1 starts full, a larger one is clamped to the maximum.
    void Init(const FossilData& stats, float health);

    float Fragility() const override { return _fragility; }
    Health::IHP& Health() override { return HealthImplementation(); }
    Health::MonoHealth& HealthImplementation();
    FossilAndStone::PieceType Type() const override { return FossilAndStone::PieceType::Fossil; }
    Engine::GameObject& GetGameObject() const override { return Component::GetGameObject(); }
    float GetDamage(float damage) override { return HealthImplementation().GetDamage(damage); }

    std::string_view TypeName() const override { return "FossilCore"; }

private:
    float _fragility = 0;
    Engine::Ref<Health::MonoHealth> _healthImplementation;
};

// The first hit on a fossil counts half, and nothing reaches it for IMMUNE_DURATION after that hit.
// Added after FossilCore::Init, whose health set-up resets the damage multiplier.
class FossilCoreFirstDamage : public Engine::Component {
public:
    static constexpr float IMMUNE_DURATION = 0.5f;
    std::string_view TypeName() const override { return "FossilCoreFirstDamage"; }

protected:
    void Awake() override;
    void Update() override;

private:
    void OnFirstDamage();
    void EndProtection();

    Engine::Ref<Health::MonoHealth> _health;
    std::unique_ptr<TimeComponents::Timer> _timer;
    Engine::ConnectionList _connections;
    bool _ended = false;
};

// The fossil's tap target: passes taps to the tool action. It stops taking taps once the fossil dies or
// the stone around it is cleared (a disabled target refuses taps; the tap dispatch does not check).
class FossilCollider : public Engine::Component, public Korvath::UserInput::IInteractable {
public:
    // The tool action is shared by every piece and followed by Ref: one that is gone (or not an engine
    // object, such as the null action) reads as none, and taps then do nothing. The core is on the same
    // object.
    void Init(FossilAndStone::IPieceInteract* toolAction, FossilCore& core);
    void Interact(const Korvath::UserInput::EventArgs& args) override;
    void CleanUp() { SetEnabled(false); }
    void Remove() { SetEnabled(false); }
    Engine::MeshCollider* MeshCollider() const { return _meshCollider.Get(); }

    std::string_view TypeName() const override { return "FossilCollider"; }

private:
    Engine::Ref<Engine::MeshCollider> _meshCollider;
    Engine::Ref<FossilAndStone::IPieceInteract> _pieceInteract;
    Engine::Ref<FossilCore> _core;
    Engine::ConnectionList _connections;
};

// A hidden fragment of the fossil model, shown when the rock bursts.
class FossilInvisiblePiece : public Engine::Component, public FossilAndStone::IInvisiblePiece {
public:
    void ShowOnStoneCrush() override;
    std::string_view TypeName() const override { return "FossilInvisiblePiece"; }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    Engine::Ref<Engine::MeshFilter> _meshFilter;
};
}  // namespace Core::Fossil
