#pragma once

#include "engine/Animation/Tween.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Render/Color.h"
#include "engine/UI/Image.h"
#include "game/View/UI/Switcher/ObjectSwitcherElement.h"

namespace Korvath::UI {

// Tints a page's image towards one colour while its page is current and another while it is not. The
// tint is the image's own colour, so images sharing its art keep theirs.
class UILevelView final : public Engine::Component {
public:
    void OnSelect() { FadeTo(_selectedColor); }
    void OnDeselect() { FadeTo(_deselectedColor); }

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "UILevelView"; }

    Engine::Color _selectedColor{1, 1, 1, 1};
    Engine::Color _deselectedColor{0.6f, 0.6f, 0.6f, 1};
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<ObjectSwitcherElement> _element;
    float _changeColorDuration = 0.7f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FadeTo(const Engine::Color& colour);

    Engine::Tween _fade;
    Engine::ConnectionList _connections;
};
}  // namespace Korvath::UI
