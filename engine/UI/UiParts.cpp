#include "engine/UI/UiParts.h"

#include <unordered_map>

#include "engine/Core/GameObject.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/UI/RectTransform.h"

namespace Engine::UiDetail {
namespace {
struct PartsState {
    // By object; an entry whose stamp differs is stale (a destroyed object's address may come back with
    // another object, whose stamp is new). Never read for objects that are gone.
    std::unordered_map<const GameObject*, UiParts> parts;
    size_t used = 0;
};

PartsState& State() {
    static auto* state = new PartsState;
    return *state;
}
}  // namespace

const UiParts& PartsOf(const GameObject& go) {
    PartsState& s = State();
    ++s.used;
    UiParts& parts = s.parts[&go];
    if (parts.stamp == go.ComponentsStamp()) return parts;
    parts = UiParts{};
    parts.stamp = go.ComponentsStamp();
    for (const auto& owned : go.Components()) {
        Component* c = owned.get();
        if (dynamic_cast<CanvasGroup*>(c) || dynamic_cast<RectMask2D*>(c))
            parts.modifiers.push_back(c);
        else if (auto* graphic = dynamic_cast<Graphic*>(c))
            parts.graphics.push_back(graphic);
        if (auto* rect = dynamic_cast<RectTransform*>(c); rect && !parts.rect) parts.rect = rect;
        if (auto* fitter = dynamic_cast<ContentSizeFitter*>(c); fitter && !parts.fitter)
            parts.fitter = fitter;
        if (auto* group = dynamic_cast<LayoutGroup*>(c); group && !parts.group) parts.group = group;
    }
    return parts;
}

void PruneParts() {
    PartsState& s = State();
    if (s.parts.size() > 2 * s.used + 256) s.parts.clear();
    s.used = 0;
}
}  // namespace Engine::UiDetail
