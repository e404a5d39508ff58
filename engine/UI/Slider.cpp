/*
 * Keeps a value inside its range and shows it through the anchors of the fill and the handle. A
 * press or drag becomes a fraction of the track in UpdateDrag, then a value in SetNormalizedValue,
 * and ends in Set, where clamping, the visuals and the change event come together.
 */
#include "engine/UI/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Data/Reflector.h"

namespace Engine {

float Slider::Clamp(float value) const {
    // std::clamp needs its bounds in order, and a range may run downwards, such as 10 to 0.
    float lo = std::min(_minValue, _maxValue), hi = std::max(_minValue, _maxValue);
    value = std::clamp(value, lo, hi);
    return _wholeNumbers ? std::round(value) : value;
}

void Slider::Reflect(Reflector& r) {
    Selectable::Reflect(r);
    r("minValue", _minValue)("maxValue", _maxValue)("wholeNumbers", _wholeNumbers)("value", _value);
    r("direction", _direction)("fillRect", _fillRect)("handleRect", _handleRect)("onValueChanged", _onValueChanged);
    // Brings a loaded value into the loaded range without raising the event; OnEnable places the
    // visuals.
    _value = Clamp(_value);
}

void Slider::SetRange(float minValue, float maxValue) {
    _minValue = minValue;
    _maxValue = maxValue;
    // Clamps the old value again: 8 becomes 5 when the range shrinks to 0..5, and listeners are
    // told.
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    Set(_value, true);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::GetNormalizedValue() const {
    // An empty range would divide by zero. A downward range works: 7.5 in 10..0 gives -2.5 / -10 =
    // 0.25.
    if (_maxValue == _minValue) return 0;
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) { SetValue(_minValue + (_maxValue - _minValue) * value); }

void Slider::Set(float value, bool notify) {
    float clamped = Clamp(value);
    if (clamped == _value) {
        // The value is the same but the range may not be, so the fill and handle are still placed
        // again.
        UpdateVisuals();
        return;
    }
    _value = clamped;
    // Placed before the event, so listeners find the visuals already matching the value.
    UpdateVisuals();
    if (notify) _onValueChanged.Invoke(_value);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float t = GetNormalizedValue();
    bool vertical = _direction == Direction::BottomToTop || _direction == Direction::TopToBottom;
    bool reversed = _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
    int axis = vertical ? 1 : 0;
    if (RectTransform* fill = _fillRect.Get()) {
        glm::vec2 lo = fill->GetAnchorMin(), hi = fill->GetAnchorMax();
        lo[axis] = reversed ? 1 - t : 0;
        hi[axis] = reversed ? 1 : t;
        if (lo != fill->GetAnchorMin() || hi != fill->GetAnchorMax()) fill->Set(lo, hi, fill->GetAnchoredPosition(), fill->GetSizeDelta());
    }
    if (RectTransform* handle = _handleRect.Get()) {
        glm::vec2 lo = handle->GetAnchorMin(), hi = handle->GetAnchorMax();
        lo[axis] = hi[axis] = reversed ? 1 - t : t;
        if (lo != handle->GetAnchorMin() || hi != handle->GetAnchorMax())
            handle->Set(lo, hi, handle->GetAnchoredPosition(), handle->GetSizeDelta());
    }
}

void Slider::UpdateDrag(const PointerEventData& data) {
    // The fill area (the fill's or the handle's parent) is the track the pointer moves along.
    RectTransform* track = nullptr;
    // The fill's parent is preferred, then the handle's, then the slider's own rect.
    for (RectTransform* part : {_fillRect.Get(), _handleRect.Get()})
        if (part && part->GetGameObject().Parent())
            if ((track = part->GetGameObject().Parent()->GetComponent<RectTransform>())) break;
    if (!track) track = GetComponent<RectTransform>();
    if (!track) return;
    RectTransform::Rect rect = track->GetRect();
    glm::vec2 local = track->ScreenToLocal(data.position);
    bool vertical = _direction == Direction::BottomToTop || _direction == Direction::TopToBottom;
    bool reversed = _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
    float length = vertical ? rect.height : rect.width;
    if (length <= 0) return;
    float t = ((vertical ? local.y - rect.y : local.x - rect.x)) / length;
    t = std::clamp(t, 0.0f, 1.0f);
    // A pointer a quarter along a reversed track gives 0.75, which UpdateVisuals mirrors back to
    // 0.25, under the pointer.
    SetNormalizedValue(reversed ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    // The base records the press and tints first; the value then jumps to the pressed point
    // without waiting for a drag.
    Selectable::OnPointerDown(data);
    if (data.button == PointerButton::Left && IsInteractable()) UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (data.button == PointerButton::Left && IsInteractable()) UpdateDrag(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }
}  // namespace Engine
