#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Physics/MeshCollider.h"
#include "game/Core/FossilAndStone/IPiece.h"
#include "game/Core/Stone/StoneHealthPiece.h"
#include "game/Core/UserInput/IInteractable.h"

namespace Core::Stone {

// The tap target of one stone fragment: a mesh collider of the fragment's mesh that passes taps to the
// piece's tool action, and switches the fragment off when the piece dies.
class StoneColliderPiece final : public Engine::Component, public Korvath::UserInput::IInteractable {
public:
    // Adds a non-convex mesh collider of the fragment's mesh (from its MeshFilter) and follows the death.
    void Init(FossilAndStone::IPieceInteract* toolAction, StoneHealthPiece& stoneHealthPiece);
    void Interact(const Korvath::UserInput::EventArgs& args) override;
    void DisableInteraction() { _interactionDisabled = true; }
    bool InteractionDisabled() const { return _interactionDisabled; }
    // Kills the piece unless its health component is disabled.
    void TriggerDie();
    void CleanUp();
    // Convex, so the fragment can move as a body when the rock bursts.
    void DisposeOnShow();

    StoneHealthPiece* HealthPiece() const { return _stoneHealthPiece.Get(); }
    Engine::MeshCollider* MeshCollider() const { return _meshCollider.Get(); }

    std::string_view TypeName() const override { return "StoneColliderPiece"; }

private:
    Engine::Ref<FossilAndStone::IPieceInteract> _toolAction;
    Engine::Ref<Engine::MeshCollider> _meshCollider;
    Engine::Ref<StoneHealthPiece> _stoneHealthPiece;
    bool _interactionDisabled = false;
    Engine::Connection _died;
};
}  // namespace Core::Stone
