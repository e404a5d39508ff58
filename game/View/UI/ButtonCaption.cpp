/*
 * Polls the button every frame and recolours the caption to match, so no change event is needed.
 * If either reference is missing, the caption keeps its colour.
 */
#include "game/View/UI/ButtonCaption.h"

#include "engine/Data/Reflector.h"

namespace Korvath::UI {
void ButtonCaption::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("_caption", _caption)("_button", _button);
    reflector("_interactebleColor", _interactebleColor)("_notInteractebleColor", _notInteractebleColor);
}

void ButtonCaption::Update() {
    Engine::Text* caption = _caption.Get();
    Engine::Button* button = _button.Get();
    if (caption == nullptr || button == nullptr) return;
    caption->SetColor(button->GetInteractable() ? _interactebleColor : _notInteractebleColor);
}
}  // namespace Korvath::UI
