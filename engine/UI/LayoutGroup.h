#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/Core/Component.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/TextAnchor.h"

namespace Engine {

// Something with a preferred size for layout (texts, images, layout groups), in canvas units.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float GetPreferredWidth() = 0;
    virtual float GetPreferredHeight() = 0;
};

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;

    template <class V>
    void Reflect(V& v) {
        v("left", left)("right", right)("top", top)("bottom", bottom);
    }
};

// Base of the layout groups: each canvas layout pass it places its active children (setting their
// anchors to its top-left corner, their positions and, where it controls them, their sizes).
class LayoutGroup : public Component, public ILayoutElement {
public:
    const RectOffset& GetPadding() const { return _padding; }
    void SetPadding(const RectOffset& padding) { _padding = padding; }
    TextAnchor GetChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment; }

    virtual void Arrange(const RectTransform::Rect& own) = 0;
    void Reflect(Reflector& reflector) override;

    // A child's preferred size on one axis: the largest of its layout elements' (0 when it has none).
    static float PreferredSize(RectTransform& child, int axis);

protected:
    void Awake() override;
    std::vector<RectTransform*> LayoutChildren() const;
    // Places a child by its top-left offset from this rect's top-left corner.
    static void Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size);

    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
};

// Children in a row (horizontal) or a column (vertical), with spacing; a group that controls a child's
// size sets it to the child's preferred size, and force-expand shares the spare room among the children.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float GetSpacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    void SetChildControl(bool width, bool height) { _childControlWidth = width; _childControlHeight = height; }
    void SetChildForceExpand(bool width, bool height) { _childForceExpandWidth = width; _childForceExpandHeight = height; }
    bool GetReverseArrangement() const { return _reverseArrangement; }
    void SetReverseArrangement(bool reverse) { _reverseArrangement = reverse; }

    void Arrange(const RectTransform::Rect& own) override;
    void Reflect(Reflector& reflector) override;
    float GetPreferredWidth() override { return Preferred(0); }
    float GetPreferredHeight() override { return Preferred(1); }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}
    float Preferred(int axis);
    float ChildSize(RectTransform& child, int axis) const;

    bool _vertical;
    float _spacing = 0;
    bool _childControlWidth = false;
    bool _childControlHeight = false;
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
    bool _reverseArrangement = false;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    std::string_view TypeName() const override { return "HorizontalLayoutGroup"; }
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    std::string_view TypeName() const override { return "VerticalLayoutGroup"; }
};

enum class FitMode { Unconstrained, PreferredSize };

// Sizes its rect to the preferred size of the layout elements on the same object (a list's content
// growing with its items), before its children are placed.
class ContentSizeFitter final : public Component {
public:
    FitMode GetHorizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode mode) { _horizontalFit = mode; }
    FitMode GetVerticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode mode) { _verticalFit = mode; }
    void Fit(RectTransform& rect, const RectTransform::Rect& parentRect);

    void Reflect(Reflector& reflector) override;
    std::string_view TypeName() const override { return "ContentSizeFitter"; }

private:
    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};
}  // namespace Engine
