/*
 * Registers the scene-change components by name and exposes the methods that data may call on
 * them.
 */
#include "game/View/SceneLoad/RegisterSceneLoadTypes.h"

#include "engine/Data/TypeRegistry.h"
#include "game/View/SceneLoad/LoadRandomLocationButton.h"
#include "game/View/SceneLoad/LoadSceneButton.h"
#include "game/View/SceneLoad/RandomLoadImage.h"
#include "game/View/SceneLoad/SceneLoadAnimation.h"

namespace Korvath::UI {
void RegisterSceneLoadTypes() {
    using Engine::TypeRegistry;
    // The name "Show" leads to ShowCover, which needs no callback, so a call from data fades the
    // screen but loads nothing.
    TypeRegistry::Component<SceneLoadAnimation>("SceneLoadAnimation")
        .Method("Show", &SceneLoadAnimation::ShowCover);
    // It exposes no method because being enabled is what makes it work.
    TypeRegistry::Component<RandomLoadImage>("RandomLoadImage");
    TypeRegistry::Component<LoadRandomLocationButton>("LoadRandomLocationButton")
        .Method("Load", &LoadRandomLocationButton::Load);
    TypeRegistry::Component<LoadSceneButton>("LoadSceneButton")
        .Method("LoadScene", &LoadSceneButton::LoadScene);
}
}  // namespace Korvath::UI
