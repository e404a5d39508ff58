#pragma once

#include <string>
#include <string_view>

#include "engine/Core/Ref.h"
#include "game/View/SceneLoad/SceneLoadAnimation.h"
#include "game/View/UI/ButtonClickHandler.h"

namespace Korvath {

// A button that leaves the scene for another, by build index or by name, behind the fade when there is
// one (its own, else the first cover of the loaded scenes, found when it wakes).
class LoadSceneButton : public UI::ButtonClickHandler {
public:
    enum class LoadMode { ByIndex = 0, ByName = 1 };

    // Ignored while another scene change is under way.
    void LoadScene();
    void OnClick() override;

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "LoadSceneButton"; }

    bool autoSubscribe = true;
    Engine::Ref<UI::SceneLoadAnimation> _animation;
    LoadMode _mode = LoadMode::ByIndex;
    int SceneIndex = 0;
    std::string SceneName;

protected:
    void Awake() override;

private:
    void StartLoad();
};
}  // namespace Korvath
