/*
 * Connects a stone fragment's collider to its health and to the tool in use. Init adds the
 * collider and subscribes to the piece's death; Interact forwards clicks to the tool action, and a
 * death runs CleanUp, which takes the fragment out of play. Init must come first, since the other
 * methods work through the references it stores.
 */
#include "game/Core/Stone/StoneColliderPiece.h"

#include <limits>

#include "engine/Core/GameObject.h"
#include "engine/Render/MeshFilter.h"
#include "game/Core/UserInput/SimpleClickData.h"

namespace Core::Stone {

void StoneColliderPiece::Init(FossilAndStone::IPieceInteract* toolAction, StoneHealthPiece& stoneHealthPiece) {
    _toolAction = toolAction;
    _stoneHealthPiece = &stoneHealthPiece;
    auto& collider = GetGameObject().AddComponent<Engine::MeshCollider>();
    if (auto* filter = GetGameObject().GetComponent<Engine::MeshFilter>(); filter != nullptr && filter->GetSharedMesh()) {
        const std::shared_ptr<Engine::Mesh>& mesh = filter->GetSharedMesh();
        // Shares the fragment's mesh: the collider keeps it alive while it uses it.
        collider.SetSharedMesh(std::shared_ptr<const Engine::MeshData>(mesh, &mesh->GetData()));
    }
    collider.SetConvex(false);
    _meshCollider = &collider;
    _died = stoneHealthPiece.Health().Died().Add([this](Health::IHP*) { CleanUp(); });
}

void StoneColliderPiece::Interact(const Korvath::UserInput::EventArgs& args) {
    if (_interactionDisabled) return;
    // Only click events carry the position the tool needs; other event types give null here and
    // are ignored.
    auto* click = dynamic_cast<const Korvath::UserInput::SimpleClickData*>(&args);
    StoneHealthPiece* piece = _stoneHealthPiece.Get();
    FossilAndStone::IPieceInteract* action = _toolAction.Get();
    if (click == nullptr || piece == nullptr || action == nullptr) return;
    action->Interact(*piece, click->ClickPosition());
}

void StoneColliderPiece::TriggerDie() {
    // The largest finite float serves as damage that no finite health can exceed, so the death
    // goes through the ordinary damage path and its event.
    if (StoneHealthPiece* piece = _stoneHealthPiece.Get())
        piece->HealthImplementation().GetDamage(std::numeric_limits<float>::max());
}

void StoneColliderPiece::CleanUp() {
    if (Engine::MeshCollider* collider = _meshCollider.Get()) collider->SetEnabled(false);
    GetGameObject().SetActive(false);
}

void StoneColliderPiece::DisposeOnShow() {
    if (Engine::MeshCollider* collider = _meshCollider.Get()) collider->SetConvex(true);
}
}  // namespace Core::Stone
