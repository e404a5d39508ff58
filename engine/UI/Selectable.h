/*
 * Holds the colours for each state and the base class that a control such as Slider builds on.
 * Pointer events set two flags, the flags and the interactable checks give a state, and the state
 * picks a colour from the block. A derived class that overrides a handler or OnEnable has to call
 * the base version to keep the tint working.
 */
#pragma once

#include "engine/Core/Ref.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Graphic.h"

namespace Engine {

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.961f, 0.961f, 0.961f, 1};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    // Scales whichever state colour is picked, before it becomes the fade target.
    float colorMultiplier = 1;
    // Measured in unscaled time; zero or less applies a new colour at once.
    float fadeDuration = 0.1f;

    template <class V>
    void Reflect(V& v) {
        v("normalColor", normalColor)("highlightedColor", highlightedColor)("pressedColor", pressedColor);
        v("disabledColor", disabledColor)("colorMultiplier", colorMultiplier)("fadeDuration", fadeDuration);
    }
};

// Base of the controls: interactable (and allowed by the canvas groups above), and a tint of its target
// graphic that follows the state (normal, highlighted under the pointer, pressed, disabled), faded over
// unscaled time.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };
    enum class State { Normal, Highlighted, Pressed, Disabled };

    // Combines the control's own flag with the canvas groups above; GetInteractable gives the flag
    // alone.
    bool IsInteractable() const;
    bool GetInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition transition) { _transition = transition; }
    const ColorBlock& GetColors() const { return _colors; }
    // Only stores the block; the next Update sees a different target and fades to it.
    void SetColors(const ColorBlock& colors) { _colors = colors; }
    Graphic* GetTargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }
    State CurrentState() const;

    void Reflect(Reflector& reflector) override;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // True jumps to the state's colour, false fades to it.
    void ApplyTint(bool instant);

    bool _interactable = true;
    Transition _transition = Transition::ColorTint;
    ColorBlock _colors;
    Ref<Graphic> _targetGraphic;

private:
    bool _pointerInside = false;
    bool _pointerDown = false;
    Color _fadeFrom{1, 1, 1, 1};
    // The last target asked for, which tells a new target from a fade already under way.
    Color _fadeTo{1, 1, 1, 1};
    float _fadeElapsed = 0;
};
}  // namespace Engine
