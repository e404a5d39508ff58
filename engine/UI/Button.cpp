/*
 * Turns a left click on an active, interactable control into its onClick event and ignores the
 * other buttons.
 */
#include "engine/UI/Button.h"

#include "engine/Data/Reflector.h"

namespace Engine {

void Button::Reflect(Reflector& r) {
    Selectable::Reflect(r);
    r("onClick", _onClick);
}

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    _onClick.Invoke();
}
}  // namespace Engine
