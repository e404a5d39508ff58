/*
 * Takes the shared scene-change latch on a click, runs the fade if there is one, then draws a
 * scene name and loads it. Load does the checks and DrawAndLoad finishes, either directly or from
 * the fade's callback. The click listener exists only between OnEnable and OnDisable.
 */
#include "game/View/SceneLoad/LoadRandomLocationButton.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Data/Reflector.h"
#include "game/View/SceneLoad/SceneLoader.h"

namespace Korvath {
void LoadRandomLocationButton::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("SceneName", SceneName)("_button", _button)("_animation", _animation);
}

void LoadRandomLocationButton::OnEnable() {
    if (Engine::Button* button = _button.Get())
        button->OnClick().AddListener(this, &LoadRandomLocationButton::Load);
}

void LoadRandomLocationButton::OnDisable() {
    if (Engine::Button* button = _button.Get())
        button->OnClick().RemoveListener(this, &LoadRandomLocationButton::Load);
}

void LoadRandomLocationButton::Load() {
    SceneName.RegenerateList();
    if (SceneName.PoolSize() == 0) {
        Engine::Log::Error(GetGameObject().GetName() + " has no scene with a positive weight to load", this);
        return;
    }
    // Asked after the pool check, so an empty list returns without ever holding the latch.
    if (!UI::SceneLoader::Begin(*this, "a random location")) return;
    UI::SceneLoadAnimation* animation = _animation.Get();
    if (animation == nullptr) return DrawAndLoad();
    // The callback tests this reference, so a button destroyed during the fade loads nothing.
    Engine::Ref<LoadRandomLocationButton> self(this);
    if (!animation->Show([self] {
            if (self) self->DrawAndLoad();
        }))
        UI::SceneLoader::Cancel(*this);
}

void LoadRandomLocationButton::DrawAndLoad() {
    UI::SceneLoader::Load(SceneName.GetRandomObject());
}
}  // namespace Korvath
