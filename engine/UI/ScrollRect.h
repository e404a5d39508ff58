#pragma once

#include "engine/Core/EditorEvent.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/RectTransform.h"

namespace Engine {

// Drags its content inside its viewport (itself when none is set) on the enabled axes, kept inside the
// viewport when clamped, gliding on after release with inertia. Put a RectMask2D on the viewport to clip.
class ScrollRect final : public Component,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Clamped };

    RectTransform* GetContent() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = content; }
    RectTransform* GetViewport() const { return _viewport.Get(); }
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    void SetHorizontal(bool on) { _horizontal = on; }
    void SetVertical(bool on) { _vertical = on; }
    void SetMovementType(MovementType type) { _movementType = type; }
    void SetInertia(bool on) { _inertia = on; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }
    glm::vec2 GetVelocity() const { return _velocity; }
    void StopMovement() { _velocity = {0, 0}; }

    // 0 at the left or bottom, 1 at the right or top; 0 when the content fits.
    glm::vec2 GetNormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    float GetVerticalNormalizedPosition() const { return GetNormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({GetNormalizedPosition().x, y}); }
    EditorEvent<glm::vec2>& OnValueChanged() { return _onValueChanged; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    void Reflect(Reflector& reflector) override;
    std::string_view TypeName() const override { return "ScrollRect"; }

protected:
    void LateUpdate() override;

private:
    RectTransform& View() const;
    // Content and view bounds in the view's local space.
    void Bounds(glm::vec2& contentMin, glm::vec2& contentMax, glm::vec2& viewMin, glm::vec2& viewMax) const;
    // How far the content must move to sit inside the view after moving by delta.
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetContentPosition(glm::vec2 position);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Clamped;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    EditorEvent<glm::vec2> _onValueChanged;

    bool _dragging = false;
    glm::vec2 _pointerStart{0};
    glm::vec2 _contentStart{0};
    glm::vec2 _previousPosition{0};
    glm::vec2 _velocity{0};
};
}  // namespace Engine
