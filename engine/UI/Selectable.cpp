/*
 * Decides whether a control may be used and tints its graphic to match. Pointer handlers,
 * SetInteractable and Update all call ApplyTint, which turns the current state into a target
 * colour and starts a fade when that target is new. Update then moves the graphic's canvas tint
 * along the fade, so ApplyTint has to run first in each frame.
 */
#include "engine/UI/Selectable.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Data/Reflector.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/UiParts.h"

namespace Engine {

void CanvasGroup::Reflect(Reflector& r) {
    Component::Reflect(r);
    r("alpha", _alpha)("interactable", _interactable)("blocksRaycasts", _blocksRaycasts);
    r("ignoreParentGroups", _ignoreParentGroups);
    // Reflect writes the field directly, so the value is passed through the setter as well.
    SetAlpha(_alpha);
}

// Walks from the object itself up through its parents. An interactable group that ignores its
// parents ends the walk with true, so groups above it are not asked. With no enabled group on the
// way the answer is true.
bool CanvasGroup::AllowsInteraction(const GameObject& from) {
    for (const GameObject* go = &from; go != nullptr; go = go->Parent()) {
        for (Component* c : UiDetail::PartsOf(*go).modifiers) {
            auto* group = dynamic_cast<const CanvasGroup*>(c);
            if (!group || !group->IsActiveAndEnabled()) continue;
            // Tested before the ignore flag: a group that is not interactable blocks even when it
            // ignores its parents.
            if (!group->IsInteractable()) return false;
            if (group->IgnoreParentGroups()) return true;
        }
    }
    return true;
}

void Selectable::Reflect(Reflector& r) {
    Component::Reflect(r);
    r("interactable", _interactable)("transition", _transition)("colors", _colors)("targetGraphic", _targetGraphic);
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::AllowsInteraction(GetGameObject()); }

void Selectable::SetInteractable(bool interactable) {
    if (_interactable == interactable) return;
    _interactable = interactable;
    ApplyTint(false);
}

// The order is the precedence. A press dragged off the control stays Pressed, because leaving
// clears only _pointerInside.
Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (_pointerDown) return State::Pressed;
    if (_pointerInside) return State::Highlighted;
    return State::Normal;
}

void Selectable::Awake() {
    if (!_targetGraphic) _targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyTint(true); }

void Selectable::OnDisable() {
    // Cleared so that a control disabled in mid-press does not come back pressed.
    _pointerDown = _pointerInside = false;
    if (Graphic* g = _targetGraphic.Get(); g && _transition == Transition::ColorTint) g->SetCanvasTint(Colors::White);
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    _pointerDown = true;
    ApplyTint(false);
}
void Selectable::OnPointerUp(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    _pointerDown = false;
    ApplyTint(false);
}
void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    ApplyTint(false);
}
void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    ApplyTint(false);
}

void Selectable::ApplyTint(bool instant) {
    Graphic* g = _targetGraphic.Get();
    if (!g || _transition != Transition::ColorTint) return;
    Color target;
    switch (CurrentState()) {
        case State::Normal: target = _colors.normalColor; break;
        case State::Highlighted: target = _colors.highlightedColor; break;
        case State::Pressed: target = _colors.pressedColor; break;
        case State::Disabled: target = _colors.disabledColor; break;
    }
    target *= _colors.colorMultiplier;
    // Update calls this every frame; without this return a running fade would restart each time
    // and never advance.
    if (target == _fadeTo && !instant) return;
    // Starts from the tint now shown, so a state change in mid-fade does not jump.
    _fadeFrom = g->GetCanvasTint();
    _fadeTo = target;
    _fadeElapsed = 0;
    if (instant || _colors.fadeDuration <= 0) {
        g->SetCanvasTint(target);
        _fadeFrom = target;
    }
}

void Selectable::Update() {
    // The canvas groups above may change without telling; the state is checked each frame.
    ApplyTint(false);
    Graphic* g = _targetGraphic.Get();
    if (!g || _transition != Transition::ColorTint || g->GetCanvasTint() == _fadeTo) return;
    _fadeElapsed += Time::UnscaledDeltaTime();
    // With a duration of 0.1, 0.025 elapsed gives t = 0.25. The fallback of 1 covers a duration
    // set to zero during a fade.
    float t = _colors.fadeDuration > 0 ? std::min(1.0f, _fadeElapsed / _colors.fadeDuration) : 1.0f;
    g->SetCanvasTint(_fadeFrom + (_fadeTo - _fadeFrom) * t);
}
}  // namespace Engine
