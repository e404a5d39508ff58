/*
 * Ties a page element's selected and deselected events to a colour tween on an image. Both end in
 * FadeTo, which kills this component's previous fade first, so two fades never pull the colour
 * different ways. Disabling drops the listeners but does not stop a running fade.
 */
#include "game/View/UI/Switcher/UILevelView.h"

#include "engine/Data/Reflector.h"

namespace Korvath::UI {
void UILevelView::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("_selectedColor", _selectedColor)("_deselectedColor", _deselectedColor)("_image", _image);
    reflector("_element", _element)("_changeColorDuration", _changeColorDuration);
}

void UILevelView::OnEnable() {
    if (ObjectSwitcherElement* element = _element.Get()) {
        _connections += element->Selected().AddListener([this] { OnSelect(); });
        _connections += element->Deselected().AddListener([this] { OnDeselect(); });
    }
}

void UILevelView::OnDisable() {
    _connections.Clear();
}

void UILevelView::FadeTo(const Engine::Color& colour) {
    _fade.Kill();
    Engine::Image* image = _image.Get();
    if (image == nullptr) return;
    // The callbacks hold this reference and test it at each call, so a fade does not use an image
    // that has gone.
    Engine::Ref<Engine::Image> target(image);
    _fade = Engine::Tween::Color([target] { return target ? target->GetColor() : Engine::Color(); },
                                 [target](const glm::vec4& value) {
                                     if (target) target->SetColor(value);
                                 },
                                 colour, _changeColorDuration)
                .SetTarget(*image);
}
}  // namespace Korvath::UI
