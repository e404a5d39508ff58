/*
 * Sends a click through LoadScene, which takes the shared latch, starts the fade and leaves
 * StartLoad to run when the screen is covered. Without a cover, StartLoad runs at once.
 */
#include "game/View/SceneLoad/LoadSceneButton.h"

#include "engine/Core/Scene.h"
#include "engine/Data/Reflector.h"
#include "game/View/SceneLoad/SceneLoader.h"

namespace Korvath {
void LoadSceneButton::Reflect(Engine::Reflector& reflector) {
    ButtonClickHandler::Reflect(reflector);
    reflector("autoSubscribe", autoSubscribe)("_animation", _animation)("_mode", _mode);
    reflector("SceneIndex", SceneIndex)("SceneName", SceneName);
}

void LoadSceneButton::Awake() {
    if (!_animation)
        _animation =
            Engine::Ref<UI::SceneLoadAnimation>(Engine::FindObjectOfType<UI::SceneLoadAnimation>(true));
}

void LoadSceneButton::OnClick() {
    // With autoSubscribe off, clicks do nothing and LoadScene has to be called directly.
    if (autoSubscribe) LoadScene();
}

void LoadSceneButton::LoadScene() {
    // This text is for the log: index 3 gives "#3", the name Cave gives "'Cave'".
    std::string target = _mode == LoadMode::ByName ? "'" + SceneName + "'" : "#" + std::to_string(SceneIndex);
    if (!UI::SceneLoader::Begin(*this, target)) return;
    UI::SceneLoadAnimation* animation = _animation.Get();
    if (animation == nullptr) return StartLoad();
    Engine::Ref<LoadSceneButton> self(this);
    // A false result means the callback was dropped, so the latch must be given back or it would
    // block other requests while this button lives.
    if (!animation->Show([self] {
            if (self) self->StartLoad();
        }))
        UI::SceneLoader::Cancel(*this);
}

void LoadSceneButton::StartLoad() {
    if (_mode == LoadMode::ByName)
        UI::SceneLoader::Load(SceneName);
    else
        UI::SceneLoader::Load(SceneIndex);
}
}  // namespace Korvath
