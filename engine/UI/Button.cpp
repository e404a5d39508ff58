#include "engine/UI/Button.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    _onClick.Invoke();
}
}  // namespace Engine
