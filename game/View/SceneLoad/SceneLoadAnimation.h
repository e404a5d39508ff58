#pragma once

#include <functional>
#include <string_view>

#include "engine/Animation/Tween.h"
#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Render/Color.h"
#include "engine/UI/Image.h"

namespace Korvath::UI {

// The full-screen cover of a scene change: Show activates it, fades its background's tint from the start
// to the end colour over _fadeTime, then calls back and shows the loading indicator; the cover then stays
// until the scene is replaced. The fade tints the image itself instead of a fresh material per show. The
// callback belongs to the running fade, which ends with the cover's object.
class SceneLoadAnimation : public Engine::Component {
public:
    // False, logged, when a fade already runs: that fade is kept and the new callback dropped.
    bool Show(std::function<void()> callback);
    // The editor's form: the fade alone.
    void ShowCover() { Show(nullptr); }
    bool IsFading() const { return _fade.IsActive(); }

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "SceneLoadAnimation"; }

    float _fadeTime = 0.7f;
    Engine::Ref<Engine::Image> _backGround;
    Engine::Ref<Engine::GameObject> _loadIndicator;
    Engine::Color _startAnimationColor = Engine::Colors::Clear;
    Engine::Color _endAnimationColor = Engine::Colors::Black;

private:
    void Covered(const std::function<void()>& callback);

    Engine::Tween _fade;
};
}  // namespace Korvath::UI
