/*
 * Holds an on/off flag and shows it through the alpha of a graphic's canvas tint, so the graphic
 * itself stays enabled while off. Clicks go through SetIsOn, which notifies listeners on a real
 * change. The other paths redraw silently.
 */
#include "engine/UI/Toggle.h"

#include "engine/Data/Reflector.h"

namespace Engine {

void Toggle::Reflect(Reflector& r) {
    Selectable::Reflect(r);
    r("isOn", _isOn)("graphic", _graphic)("onValueChanged", _onValueChanged);
}

void Toggle::SetIsOn(bool on) {
    if (_isOn == on) return;
    _isOn = on;
    ShowGraphic();
    // Listeners run last, so they see the new state and graphic.
    _onValueChanged.Invoke(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    ShowGraphic();
}

void Toggle::SetGraphic(Graphic* graphic) {
    _graphic = graphic;
    ShowGraphic();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = _graphic.Get()) {
        Color tint = g->GetCanvasTint();
        tint.a = _isOn ? 1.0f : 0.0f;
        g->SetCanvasTint(tint);
    }
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}
}  // namespace Engine
