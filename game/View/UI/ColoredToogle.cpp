/*
 * Turns a click or a SetIsOn call into a new state, an animation and an event. UpdateView kills
 * the previous sequence and builds one from `_isOn`, joining the knob's move and the image's fade
 * so that they run together. It also runs at each enable, which brings the view to a state set in
 * data.
 */
#include "game/View/UI/ColoredToogle.h"

#include "engine/Data/Reflector.h"
#include "game/View/CommonUI/UiPlacement.h"

namespace Korvath::UI {
void ColoredToogle::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("_toogle", _toogle)("_graphics", _graphics)("_onColor", _onColor)("_offColor", _offColor);
    reflector("_toogleSpeed", _toogleSpeed)("_isOn", _isOn)("_onPosition", _onPosition)("_offPosition",
                                                                                        _offPosition);
    reflector("_toogled", _toogled);
}

void ColoredToogle::Awake() {
    if (Engine::Image* image = _graphics.Get()) image->SetColor(Engine::Color(1, 1, 1, 1));
}

void ColoredToogle::OnEnable() {
    if (Engine::Button* knob = _toogle.Get()) _click = knob->OnClick().AddListener([this] { Toogle(); });
    UpdateView();
}

void ColoredToogle::OnDisable() {
    _click.Disconnect();
}

void ColoredToogle::Toogle() {
    SetIsOn(!_isOn);
}

void ColoredToogle::SetIsOn(bool on) {
    // The state and the view change before the event, so a listener that reads IsOn gets the new
    // value.
    _isOn = on;
    UpdateView();
    _toogled.Invoke(_isOn);
}

void ColoredToogle::UpdateView() {
    _sequence.Kill();
    Engine::Button* knob = _toogle.Get();
    Engine::Transform* place = (_isOn ? _onPosition : _offPosition).Get();
    Engine::Image* image = _graphics.Get();
    _sequence = Engine::Sequence::Create();
    // A missing knob or marker leaves out only the slide; the colour still fades.
    if (knob != nullptr && place != nullptr)
        _sequence.Join(View::Common::UI::UiPlacement::Move(
            knob->GetTransform(), View::Common::UI::UiPlacement::Position(*place), _toogleSpeed));
    if (image != nullptr) {
        // Both colour callbacks test this Ref on each call, as the image may go away while the
        // fade runs.
        Engine::Ref<Engine::Image> target(image);
        _sequence.Join(
            Engine::Tween::Color([target] { return target ? target->GetColor() : Engine::Color(); },
                                 [target](const glm::vec4& colour) {
                                     if (target) target->SetColor(colour);
                                 },
                                 _isOn ? _onColor : _offColor, _toogleSpeed)
                .SetTarget(*image));
    }
    _sequence.SetTarget(*this);
}
}  // namespace Korvath::UI
