#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Core/Component.h"

namespace Engine {
class GameObject;

// A UI element's rectangle, kept beside the object's Transform. Anchors are fractions of the parent's
// rect; the pivot is a fraction of this rect; anchoredPosition places the pivot relative to the anchor
// reference point; sizeDelta is the size beyond the anchors' span. The rect's size follows the parents
// at once; the Transform's local position is written by the setters and by the canvas layout pass
// (Canvas::ForceUpdateCanvases), which also places children after a parent changes size. A move of the
// Transform itself (a tween, a re-parent keeping the world place) is taken into anchoredPosition by the
// next setter or layout pass, so moving a UI element by its Transform keeps it where it was moved.
class RectTransform final : public Component {
public:
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
        glm::vec2 Min() const { return {x, y}; }
        glm::vec2 Max() const { return {x + width, y + height}; }
        glm::vec2 Size() const { return {width, height}; }
        glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
        bool Contains(glm::vec2 p) const {
            return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
        }
    };
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    // The object's RectTransform, added when it has none.
    static RectTransform& Ensure(GameObject& gameObject);

    glm::vec2 GetAnchorMin() const { return _anchorMin; }
    void SetAnchorMin(glm::vec2 v);
    glm::vec2 GetAnchorMax() const { return _anchorMax; }
    void SetAnchorMax(glm::vec2 v);
    glm::vec2 GetPivot() const { return _pivot; }
    void SetPivot(glm::vec2 v);
    glm::vec2 GetAnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(glm::vec2 v);
    glm::vec2 GetSizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(glm::vec2 v);
    // Offsets of the lower-left and upper-right corners from their anchors.
    glm::vec2 GetOffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    void SetOffsetMin(glm::vec2 v);
    glm::vec2 GetOffsetMax() const { return _anchoredPosition + _sizeDelta * (glm::vec2(1) - _pivot); }
    void SetOffsetMax(glm::vec2 v);
    // Sets all four fields at once (one placement instead of four).
    void Set(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 anchoredPosition, glm::vec2 sizeDelta);
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors this rect to one edge of the parent, inset from it, with the given size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Stretches to the parent's rect with no offsets.
    void Stretch();

    // In local space, relative to the pivot.
    Rect GetRect() const;
    Rect ComputeRect(const Rect& parentRect) const;
    glm::vec2 Size() const { return GetRect().Size(); }
    // Corners in world space (screen pixels under an overlay canvas): bottom-left, top-left, top-right,
    // bottom-right.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    // A screen point in this rect's local space (the canvas maps screen pixels to world 1:1).
    glm::vec2 ScreenToLocal(glm::vec2 screen) const;
    bool ContainsScreenPoint(glm::vec2 screen) const;

    // Places the Transform from the parent's rect (the layout pass passes it down).
    void ApplyLayout(const Rect& parentRect);
    Rect ParentRect() const;

    void Reflect(Reflector& reflector) override;
    std::string_view TypeName() const override { return "RectTransform"; }

private:
    void Apply() { ApplyLayout(ParentRect()); }
    // Adds to anchoredPosition how far the Transform was moved since the layout last placed it.
    void AdoptMove();

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _anchoredPosition{0};
    glm::vec2 _sizeDelta{100, 100};
    glm::vec2 _pivot{0.5f};
    // Where the layout last put the Transform (local x and y); nothing before the first placement.
    glm::vec2 _placedAt{0};
    bool _placed = false;
};
}  // namespace Engine
