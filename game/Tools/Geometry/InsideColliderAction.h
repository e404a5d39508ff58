#pragma once

#include <functional>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Geometry/MeshData.h"
#include "engine/Physics/Collider.h"

namespace Korvath::Tools {

// Runs an action on mesh fragments found inside given colliders. The action gets the fragment's object
// once for each collider that matches, so possibly more than once per call.
class InsideColliderAction {
public:
    using Action = std::function<void(Engine::GameObject&)>;
    InsideColliderAction(std::vector<Engine::Ref<Engine::Collider>> colliders, Action insideAction)
        : _colliders(std::move(colliders)), _insideAction(std::move(insideAction)) {}

    bool IsFragmentCompletelyInside(const Engine::MeshData& mesh, Engine::Transform& transform) const;
    bool IsFragmentPartlyInsideColliders(const Engine::MeshData& mesh, Engine::Transform& transform) const;
    bool IsFragmentInsideWithLimit(const Engine::MeshData& mesh, Engine::Transform& transform,
                                   int outsidePointsLimit) const;

private:
    std::vector<Engine::Ref<Engine::Collider>> _colliders;
    Action _insideAction;
};

// The inside action that destroys the fragment (destroying twice is harmless: Destroy is idempotent).
class InsideColliderDestroy {
public:
    explicit InsideColliderDestroy(std::vector<Engine::Ref<Engine::Collider>> meshColliders)
        : _check(std::move(meshColliders), [](Engine::GameObject& go) { Engine::Destroy(go); }) {}
    const InsideColliderAction& Check() const { return _check; }

private:
    InsideColliderAction _check;
};
}  // namespace Korvath::Tools
