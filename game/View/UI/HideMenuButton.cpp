/*
 * Places an object at the marker of its state in Awake, then tweens it between the two markers
 * through MoveTo, which Hide and Show share and SetIsHiden reaches by way of them.
 */
#include "game/View/UI/HideMenuButton.h"

#include "engine/Data/Reflector.h"
#include "game/View/CommonUI/UiPlacement.h"

namespace Korvath::UI {
void HideMenuButton::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("_object", _object)("_showPosition", _showPosition)("_hidePosition", _hidePosition);
    reflector("_moveDuration", _moveDuration)("_isHiden", _isHiden);
}

void HideMenuButton::Awake() {
    if (!_object) _object = Engine::Ref<Engine::Transform>(&GetTransform());
    Engine::Transform* place = (_isHiden ? _hidePosition : _showPosition).Get();
    // Both markers are required although only one is used, so a menu with one marker stays where
    // it is.
    if (place != nullptr && _showPosition && _hidePosition)
        View::Common::UI::UiPlacement::SetPosition(*_object, View::Common::UI::UiPlacement::Position(*place));
}

void HideMenuButton::SetIsHiden(bool hidden) {
    _isHiden = hidden;
    if (hidden)
        Hide();
    else
        Show();
}

void HideMenuButton::Hide() {
    MoveTo(_hidePosition);
}
void HideMenuButton::Show() {
    MoveTo(_showPosition);
}

void HideMenuButton::MoveTo(const Engine::Ref<Engine::Transform>& place) {
    Engine::Transform* object = _object.Get();
    // Returns before the kill, so a missing marker lets a running move go on.
    if (object == nullptr || !place) return;
    _move.Kill();
    _move = View::Common::UI::UiPlacement::Move(*object, View::Common::UI::UiPlacement::Position(*place),
                                                _moveDuration);
}
}  // namespace Korvath::UI
