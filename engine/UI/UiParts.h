#pragma once

#include <cstdint>
#include <vector>

namespace Engine {
class Component;
class ContentSizeFitter;
class GameObject;
class Graphic;
class LayoutGroup;
class RectTransform;

namespace UiDetail {
// What the interface passes (layout, drawing, hits, interaction) use of one object, sorted out by type
// once per change of its components rather than cast for on every pass.
struct UiParts {
    uint64_t stamp = 0;
    RectTransform* rect = nullptr;
    ContentSizeFitter* fitter = nullptr;
    LayoutGroup* group = nullptr;
    // Canvas groups and rect masks in component order.
    std::vector<Component*> modifiers;
    std::vector<Graphic*> graphics;
};

// The object's parts; the reference lasts until the next PruneParts.
const UiParts& PartsOf(const GameObject& go);
// Between passes: forgets the objects that went, once they outnumber the ones the passes use.
void PruneParts();
}  // namespace UiDetail
}  // namespace Engine
