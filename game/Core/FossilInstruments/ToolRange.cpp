/*
 * Works out which pieces a tap reaches, either the tapped one or those a physics query finds
 * around the hit point.
 */
#include "game/Core/FossilInstruments/ToolRange.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Physics/Physics.h"

namespace Core::FossilInstruments {
using FossilAndStone::IPiece;

std::vector<Engine::Ref<IPiece>> SingleRange::GetPieces(IPiece& piece, const glm::vec3&) { return {Engine::Ref<IPiece>(&piece)}; }

// The tapped piece gets no special treatment: it is in the result only if its own collider
// overlaps the sphere.
std::vector<Engine::Ref<IPiece>> RadiusRange::GetPieces(IPiece&, const glm::vec3& position) {
    std::vector<Engine::Ref<IPiece>> pieces;
    for (Engine::Collider* collider : Engine::Physics::OverlapSphere(position, _range)) {
        IPiece* found = collider->GetGameObject().GetComponent<IPiece>();
        if (found == nullptr) continue;
        // Colliders belonging to A, B and A again give A, B.
        bool seen = std::any_of(pieces.begin(), pieces.end(), [found](const Engine::Ref<IPiece>& p) { return p == found; });
        if (!seen) pieces.emplace_back(found);
    }
    return pieces;
}
}  // namespace Core::FossilInstruments
