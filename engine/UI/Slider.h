/*
 * Adds a ranged value to the interaction and tint of Selectable. Setters and pointer input share
 * one private path, Set, so clamping, visuals and the event stay consistent whichever way the
 * value changes.
 */
#pragma once

#include "engine/Core/EditorEvent.h"
#include "engine/UI/Selectable.h"

namespace Engine {

// A value between min and max set by pressing or dragging along its fill area; the fill rect stretches
// to the value and the handle follows it. onValueChanged is raised for every change of the value.
class Slider final : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    // The last two run along the y axis. RightToLeft and TopToBottom mirror the fraction, so the
    // minimum lies at the right or the top.
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float GetMinValue() const { return _minValue; }
    float GetMaxValue() const { return _maxValue; }
    // Takes both ends at once, so the value is clamped against the final range and not against a
    // half-changed one.
    void SetRange(float minValue, float maxValue);
    void SetMinValue(float value) { SetRange(value, _maxValue); }
    void SetMaxValue(float value) { SetRange(_minValue, value); }
    bool GetWholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);
    float GetValue() const { return _value; }
    void SetValue(float value);
    // Clamps and moves the visuals like SetValue, but does not raise the event.
    void SetValueWithoutNotify(float value);
    float GetNormalizedValue() const;
    // 0 stands for minValue and 1 for maxValue; fractions outside that end up clamped.
    void SetNormalizedValue(float value);
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction) { _direction = direction; UpdateVisuals(); }
    void SetFillRect(RectTransform* rect) { _fillRect = rect; UpdateVisuals(); }
    void SetHandleRect(RectTransform* rect) { _handleRect = rect; UpdateVisuals(); }
    EditorEvent<float>& OnValueChanged() { return _onValueChanged; }

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    // Turns the drag threshold off, so that small movements count too.
    void OnInitializePotentialDrag(PointerEventData& data) override;

    void Reflect(Reflector& reflector) override;
    std::string_view TypeName() const override { return "Slider"; }

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    float Clamp(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& data);

    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    float _value = 0;
    Direction _direction = Direction::LeftToRight;
    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
    EditorEvent<float> _onValueChanged;
};
}  // namespace Engine
