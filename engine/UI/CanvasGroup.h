#pragma once

#include "engine/Core/Component.h"

namespace Engine {

// Fades, locks or lets taps through a whole subtree: alpha multiplies every graphic below it, a false
// interactable disables the selectables below, a false blocksRaycasts lets the pointer pass through.
class CanvasGroup final : public Component {
public:
    float GetAlpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha < 0 ? 0 : alpha > 1 ? 1 : alpha; }
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    // This group does not inherit its parents' groups.
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

    // Whether the groups from the object up allow interaction (inactive or disabled groups do not count).
    static bool AllowsInteraction(const GameObject& from);

    void Reflect(Reflector& reflector) override;
    std::string_view TypeName() const override { return "CanvasGroup"; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

// Clips the graphics below it to its rect (drawing and taps), as a scroll view's viewport does.
class RectMask2D final : public Component {
public:
    std::string_view TypeName() const override { return "RectMask2D"; }
};
}  // namespace Engine
