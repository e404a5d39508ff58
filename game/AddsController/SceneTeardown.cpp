/*
 * Tells whether an object is on its way out, asking its scene first and then the object and its
 * parents.
 */
#include "game/AddsController/SceneTeardown.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"

namespace Korvath::Advertisement {
bool IsBeingTornDown(const Engine::GameObject& gameObject) {
    const Engine::Scene* scene = gameObject.GetScene();
    if (scene != nullptr && (scene->IsTearingDown() || !scene->IsLoaded())) return true;
    // A destroy request on a parent takes the object along.
    for (const Engine::GameObject* go = &gameObject; go != nullptr; go = go->Parent())
        if (go->IsDestroyRequested()) return true;
    return false;
}
}  // namespace Korvath::Advertisement
