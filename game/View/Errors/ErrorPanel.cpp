/*
 * Puts an error text on a caption and switches the panel's object on or off, telling listeners
 * through an event after each switch.
 */
#include "game/View/Errors/ErrorPanel.h"

#include "engine/Core/GameObject.h"
#include "engine/Data/Reflector.h"

namespace View::Errors {
void ErrorPanel::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("_caption", _caption)("_showed", _showed)("_hided", _hided);
}

void ErrorPanel::Show(const std::string& errorText) {
    // A missing caption skips only the text; the panel still opens.
    if (Engine::Text* caption = _caption.Get()) caption->SetText(errorText);
    GetGameObject().SetActive(true);
    _showed.Invoke();
}

void ErrorPanel::Hide() {
    GetGameObject().SetActive(false);
    _hided.Invoke();
}
}  // namespace View::Errors
