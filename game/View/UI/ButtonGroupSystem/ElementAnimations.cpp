/*
 * Resizes and moves an element towards its selected or deselected look. Select and Deselect both
 * go through Animate, which hands the size to the ChangeSize coroutine and the position to a
 * tween. The tween is ended by Kill, the coroutine by a change of `_sizeGeneration`, so a new call
 * replaces both.
 */
#include "game/View/UI/ButtonGroupSystem/ElementAnimations.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Data/Reflector.h"
#include "game/View/CommonUI/UiPlacement.h"

namespace Korvath::UI::ButtonGroupSystem {
void ElementAnimations::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("_duration", _duration)("_enablePositionAnimation", _enablePositionAnimation);
    reflector("_enableScaleAnimation", _enableScaleAnimation)("_selectedPosition", _selectedPosition);
    reflector("_selectedSize", _selectedSize)("_deselectedPosition", _deselectedPosition);
    reflector("_deselectedSize", _deselectedSize);
}

void ElementAnimations::Awake() {
    if (Engine::GameObject* parent = GetGameObject().Parent())
        _group = Engine::Ref<Engine::LayoutGroup>(parent->GetComponentInParent<Engine::LayoutGroup>());
}

Engine::RectTransform& ElementAnimations::SelfRect() const {
    return Engine::RectTransform::Ensure(GetGameObject());
}

void ElementAnimations::Select() {
    Animate(_selectedPosition, _selectedSize);
}
void ElementAnimations::Deselect() {
    Animate(_deselectedPosition, _deselectedSize);
}

void ElementAnimations::Animate(glm::vec2 position, glm::vec2 size) {
    // Raised even when the scale animation is off, so a resize begun by an earlier call still
    // stops at its next frame.
    ++_sizeGeneration;
    _move.Kill();
    if (_enableScaleAnimation && IsActiveAndEnabled())
        StartCoroutine(ChangeSize(size, _duration, _sizeGeneration));
    if (_enablePositionAnimation)
        _move = View::Common::UI::UiPlacement::LocalMove(GetTransform(), glm::vec3(position, 0), _duration);
}

Engine::Task ElementAnimations::ChangeSize(glm::vec2 target, float time, uint64_t generation) {
    Engine::RectTransform& rect = SelfRect();
    glm::vec2 start = rect.GetSizeDelta();
    glm::vec2 gap = target - start;
    if (gap.x * gap.x + gap.y * gap.y < 1e-10f) co_return;
    float timer = 0;
    while (true) {
        if (timer > time) {
            rect.SetSizeDelta(target);
            co_return;
        }
        // With a time of 0.1 and a width going from 150 to 250, a timer of 0.05 gives 200. A time
        // of zero counts as a share of 1, which avoids the division and sets the target on the
        // first pass.
        rect.SetSizeDelta(start + gap * std::clamp(time > 0 ? timer / time : 1.0f, 0.0f, 1.0f));
        co_await Engine::NextFrame();
        // Checked before the next write, so a replaced coroutine can't overwrite the size set by
        // the newer one.
        if (generation != _sizeGeneration) co_return;
        timer += Engine::Time::DeltaTime();
    }
}
}  // namespace Korvath::UI::ButtonGroupSystem
