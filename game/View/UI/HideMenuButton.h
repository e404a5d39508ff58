#pragma once

#include "engine/Animation/Tween.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"

namespace Korvath::UI {

// Slides `_object` between the world positions of two markers. Only the IsHiden setter changes the
// state; Hide and Show only move. A new move replaces one still running, so quick toggles never leave
// two tweens pulling one transform.
class HideMenuButton final : public Engine::Component {
public:
    bool IsHiden() const { return _isHiden; }
    void SetIsHiden(bool hidden);
    void Hide();
    void Show();
    void Toogle() { SetIsHiden(!_isHiden); }

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "HideMenuButton"; }

    Engine::Ref<Engine::Transform> _object;
    Engine::Ref<Engine::Transform> _showPosition;
    Engine::Ref<Engine::Transform> _hidePosition;
    float _moveDuration = 0.23f;
    bool _isHiden = false;

protected:
    // What the editor does to a saved menu: the own transform when none is set, placed at the marker of
    // its state.
    void Awake() override;

private:
    void MoveTo(const Engine::Ref<Engine::Transform>& place);

    Engine::Tween _move;
};
}  // namespace Korvath::UI
