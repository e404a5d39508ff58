/*
 * Measures the children of a row or column and places them, and resizes a rect to fit its
 * contents. Arrange first adds up the children's sizes along the main axis, then gives each child
 * a slot and passes it to Place, which turns an offset measured downwards from the top left into
 * anchor terms. Preferred takes the same measurements without moving anything, so a nested group
 * reports its size to an outer group or a fitter through PreferredSize.
 */
#include "engine/UI/LayoutGroup.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Data/Reflector.h"

namespace Engine {

void LayoutGroup::Reflect(Reflector& r) {
    Component::Reflect(r);
    r("padding", _padding)("childAlignment", _childAlignment);
}

void HorizontalOrVerticalLayoutGroup::Reflect(Reflector& r) {
    LayoutGroup::Reflect(r);
    r("spacing", _spacing)("childControlWidth", _childControlWidth)("childControlHeight", _childControlHeight);
    r("childForceExpandWidth", _childForceExpandWidth)("childForceExpandHeight", _childForceExpandHeight);
    r("reverseArrangement", _reverseArrangement);
}

void ContentSizeFitter::Reflect(Reflector& r) {
    Component::Reflect(r);
    r("horizontalFit", _horizontalFit)("verticalFit", _verticalFit);
}

void LayoutGroup::Awake() { RectTransform::Ensure(GetGameObject()); }

// Looks at direct children alone, in sibling order; inactive ones and those without a
// RectTransform take no slot and no spacing.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (const auto& child : GetGameObject().Children())
        if (child->ActiveSelf())
            if (auto* rt = child->GetComponent<RectTransform>()) children.push_back(rt);
    return children;
}

float LayoutGroup::PreferredSize(RectTransform& child, int axis) {
    float size = 0;
    for (const auto& c : child.GetGameObject().Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        // The cast goes sideways, since ILayoutElement is not a Component; a nested layout group
        // answers here by measuring its own children in turn.
        if (auto* element = dynamic_cast<ILayoutElement*>(c.get()))
            size = std::max(size, axis == 0 ? element->GetPreferredWidth() : element->GetPreferredHeight());
    }
    return size;
}

void LayoutGroup::Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size) {
    glm::vec2 pivot = child.GetPivot();
    // Layout y grows downwards and rect y upwards, hence the negation. With topLeft (10, 20), size
    // (100, 40) and a centred pivot the position is (60, -40).
    glm::vec2 position(topLeft.x + size.x * pivot.x, -(topLeft.y + size.y * (1 - pivot.y)));
    glm::vec2 corner(0, 1);
    // The same inputs give the same floats, so exact comparison is enough to skip a settled child.
    if (child.GetAnchorMin() == corner && child.GetAnchorMax() == corner && child.GetAnchoredPosition() == position &&
        child.GetSizeDelta() == size)
        return;
    child.Set(corner, corner, position, size);
}

float HorizontalOrVerticalLayoutGroup::ChildSize(RectTransform& child, int axis) const {
    // Must be read before Place: a stretched child still gets its size from its anchors here, and
    // Place then fixes that size in sizeDelta.
    return child.GetRect().Size()[axis];
}

void HorizontalOrVerticalLayoutGroup::Arrange(const RectTransform::Rect& own) {
    auto children = LayoutChildren();
    if (_reverseArrangement) std::reverse(children.begin(), children.end());
    if (children.empty()) return;
    const int a = _vertical ? 1 : 0, c = 1 - a;
    const bool control[2] = {_childControlWidth, _childControlHeight};
    const bool expand[2] = {_childForceExpandWidth, _childForceExpandHeight};
    glm::vec2 padStart(_padding.left, _padding.top);
    glm::vec2 inner = own.Size() - glm::vec2(_padding.left + _padding.right, _padding.top + _padding.bottom);
    glm::vec2 fraction = AnchorFractionFromTopLeft(_childAlignment);

    size_t n = children.size();
    std::vector<float> main(n);
    // The early return on an empty list keeps the unsigned n - 1 from wrapping round.
    float total = _spacing * static_cast<float>(n - 1);
    for (size_t i = 0; i < n; ++i) {
        main[i] = control[a] ? PreferredSize(*children[i], a) : ChildSize(*children[i], a);
        total += main[i];
    }
    float extra = inner[a] - total;
    bool expanding = expand[a] && extra > 0;
    // With 300 inside, children of 100 and 80 and spacing 20, total is 200 and share is 50. The
    // slots are 150 and 130, starting at 0 and 170 and ending at 300.
    float share = expanding ? extra / static_cast<float>(n) : 0;
    // Without expansion the whole block is aligned. If the children overflow, extra is negative,
    // and a fraction of 0.5 lets them stick out equally at both ends.
    float position = expanding ? 0 : extra * fraction[a];
    for (size_t i = 0; i < n; ++i) {
        RectTransform& child = *children[i];
        float slot = main[i] + share;
        if (control[a]) main[i] = slot;
        float cross = control[c] ? (expand[c] ? inner[c] : PreferredSize(child, c)) : ChildSize(child, c);
        glm::vec2 topLeft, size;
        // A controlled child fills its slot, so this adds nothing; an uncontrolled one keeps its
        // size and is aligned within the slot.
        topLeft[a] = position + (slot - main[i]) * fraction[a];
        topLeft[c] = (inner[c] - cross) * fraction[c];
        size[a] = main[i];
        size[c] = cross;
        Place(child, padStart + topLeft, size);
        position += slot + _spacing;
    }
}

float HorizontalOrVerticalLayoutGroup::Preferred(int axis) {
    auto children = LayoutChildren();
    const bool control = axis == 0 ? _childControlWidth : _childControlHeight;
    float padding = axis == 0 ? _padding.left + _padding.right : _padding.top + _padding.bottom;
    bool mainAxis = axis == (_vertical ? 1 : 0);
    float size = 0;
    for (RectTransform* child : children) {
        float s = control ? PreferredSize(*child, axis) : ChildSize(*child, axis);
        // Sizes add up along the main axis, while across it the largest child decides. Children of
        // 100 and 80 with spacing 20 give 200 along and 100 across, before padding.
        size = mainAxis ? size + s : std::max(size, s);
    }
    if (mainAxis && !children.empty()) size += _spacing * static_cast<float>(children.size() - 1);
    return size + padding;
}

void ContentSizeFitter::Fit(RectTransform& rect, const RectTransform::Rect& parentRect) {
    const FitMode modes[2] = {_horizontalFit, _verticalFit};
    glm::vec2 sizeDelta = rect.GetSizeDelta();
    for (int axis = 0; axis < 2; ++axis) {
        if (modes[axis] != FitMode::PreferredSize) continue;
        float preferred = LayoutGroup::PreferredSize(rect, axis);
        // Removes the part the anchors already span: to be 300 wide in a 400 wide parent with
        // anchors 0.25 and 0.75, sizeDelta is 300 - 200 = 100.
        sizeDelta[axis] = preferred - parentRect.Size()[axis] * (rect.GetAnchorMax()[axis] - rect.GetAnchorMin()[axis]);
    }
    if (sizeDelta != rect.GetSizeDelta()) rect.SetSizeDelta(sizeDelta);
}
}  // namespace Engine
