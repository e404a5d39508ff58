/*
 * Checks a mesh fragment against each stored collider and runs the action on its object for each
 * one that matches. The tests share this loop and differ in how much of the mesh must be inside:
 * every vertex, at least one, or at least one with a limited number outside.
 */
#include "game/Tools/Geometry/InsideColliderAction.h"

#include "game/Tools/Geometry/ColliderTools.h"

namespace Korvath::Tools {
using QuovarExtentions::ColliderTools;

bool InsideColliderAction::IsFragmentCompletelyInside(const Engine::MeshData& mesh,
                                                      Engine::Transform& transform) const {
    bool any = false;
    for (const auto& collider : _colliders)
        if (ColliderTools::MeshInCollider::Internal(collider.Get(), mesh, transform)) {
            // The transform is used again for the remaining colliders, so the action must leave
            // the object valid until the loop ends.
            _insideAction(transform.GetGameObject());
            any = true;
        }
    return any;
}

bool InsideColliderAction::IsFragmentPartlyInsideColliders(const Engine::MeshData& mesh,
                                                           Engine::Transform& transform) const {
    bool any = false;
    for (const auto& collider : _colliders)
        if (ColliderTools::MeshInCollider::PartlyInternal(collider.Get(), mesh, transform).first) {
            _insideAction(transform.GetGameObject());
            any = true;
        }
    return any;
}

bool InsideColliderAction::IsFragmentInsideWithLimit(const Engine::MeshData& mesh, Engine::Transform& transform,
                                                     int outsidePointsLimit) const {
    bool any = false;
    for (const auto& collider : _colliders) {
        auto [some, outside] = ColliderTools::MeshInCollider::PartlyInternal(collider.Get(), mesh, transform);
        // With a limit of 2, a mesh with 8 of its 10 vertices inside matches and one with 7 does
        // not. The flag is needed too: a null or disabled collider reports 0 outside and would
        // otherwise pass.
        if (some && outside <= outsidePointsLimit) {
            _insideAction(transform.GetGameObject());
            any = true;
        }
    }
    return any;
}
}  // namespace Korvath::Tools
