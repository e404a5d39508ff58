/*
 * Covers the screen by tweening the background's tint, then hands control back to the caller. Show
 * prepares the objects and starts _fade, and Covered runs at its end to call the callback and
 * reveal the indicator.
 */
#include "game/View/SceneLoad/SceneLoadAnimation.h"

#include <fmt/format.h>

#include "engine/Core/Log.h"
#include "engine/Data/Reflector.h"

namespace Korvath::UI {
void SceneLoadAnimation::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("_fadeTime", _fadeTime)("_backGround", _backGround)("_loadIndicator", _loadIndicator);
    reflector("_startAnimationColor", _startAnimationColor)("_endAnimationColor", _endAnimationColor);
}

bool SceneLoadAnimation::Show(std::function<void()> callback) {
    // Tested before anything is touched, so a refused call leaves the running fade's tint and
    // indicator as they are.
    if (_fade.IsActive()) {
        Engine::Log::Warning("The loading screen " + GetGameObject().GetName() + " is already fading", this);
        return false;
    }
    GetGameObject().SetActive(true);
    // An earlier show leaves the indicator on, so it is hidden until this fade ends.
    if (Engine::GameObject* indicator = _loadIndicator.Get()) indicator->SetActive(false);
    Engine::Image* background = _backGround.Get();
    if (background == nullptr) {
        Engine::Log::Error("The loading screen " + GetGameObject().GetName() + " has no background", this);
        // With nothing to fade, the callback runs before Show returns. Callers must therefore have
        // their own state ready before calling.
        Covered(callback);
        return true;
    }
    Engine::Log::Info(
        fmt::format("Loading screen {} fades over {:g} s", GetGameObject().GetName(), _fadeTime), this);
    // The tween reads its starting colour from the image, so the start tint has to be in place
    // first.
    background->SetCanvasTint(_startAnimationColor);
    // Both lambdas test this reference, so an image destroyed during the fade is neither read nor
    // written.
    Engine::Ref<Engine::Image> image(background);
    _fade = Engine::Tween::Color([image] { return image ? image->GetCanvasTint() : Engine::Colors::Clear; },
                                 [image](const glm::vec4& colour) {
                                     if (image) image->SetCanvasTint(colour);
                                 },
                                 _endAnimationColor, _fadeTime)
                .SetTarget(GetGameObject())
                .OnComplete([this, callback] { Covered(callback); });
    return true;
}

void SceneLoadAnimation::Covered(const std::function<void()>& callback) {
    Engine::Log::Info("Loading screen " + GetGameObject().GetName() + " has faded", this);
    // The callback comes first, so the indicator appears only after the caller's work, such as
    // starting a load, has been set going.
    if (callback) callback();
    if (Engine::GameObject* indicator = _loadIndicator.Get()) indicator->SetActive(true);
}
}  // namespace Korvath::UI
