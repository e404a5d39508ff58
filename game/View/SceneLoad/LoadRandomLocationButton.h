#pragma once

#include <string>
#include <string_view>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Button.h"
#include "game/View/SceneLoad/SceneLoadAnimation.h"
#include "libs/QuovarExtentions/Random/Random.h"

namespace Korvath {

// A button that enters one of several scenes by weight, drawn after the fade. A list with no positive
// weight is refused before anything fades, so the screen is never left covered with nothing to load.
class LoadRandomLocationButton : public Engine::Component {
public:
    void Load();

    Engine::Button* Button() const { return _button.Get(); }

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "LoadRandomLocationButton"; }

    QuovarExtentions::Random::Random<std::string> SceneName;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<UI::SceneLoadAnimation> _animation;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawAndLoad();
};
}  // namespace Korvath
