/*
 * Passes the selection from one member of a button group to another. OnEnable turns each member's
 * click into a call of SelectButton, which tells the old member before the new one. OnDisable
 * drops those listeners, so an enabled group holds one per member.
 */
#include "game/View/UI/ButtonGroupSystem/ButtonGroup.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Data/Reflector.h"

namespace Korvath::UI::ButtonGroupSystem {
void ButtonGroupElement::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("_selected", _selected)("_deselected", _deselected)("_button", _button);
}

void ButtonGroup::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("_defualtButton", _defualtButton)("_buttons", _buttons);
}

void ButtonGroup::Start() {
    ButtonGroupElement* first = _defualtButton.Get();
    if (first == nullptr) {
        Engine::Log::Error(GetGameObject().GetName() + " has no default button: nothing is selected", this);
        return;
    }
    // Set before the call, so SelectButton finds the default member already current and sends it
    // Deselected, then Selected.
    _selectedButton = _defualtButton;
    SelectButton(first);
}

void ButtonGroup::OnEnable() {
    for (const Engine::Ref<ButtonGroupElement>& element : _buttons)
        if (element && element->Button() != nullptr) {
            // The listener resolves its own copy of the Ref at each click, and SelectButton
            // ignores a null result.
            Engine::Ref<ButtonGroupElement> member = element;
            _clicks +=
                element->Button()->OnClick().AddListener([this, member] { SelectButton(member.Get()); });
        }
}

void ButtonGroup::OnDisable() {
    _clicks.Clear();
}

void ButtonGroup::SelectButton(ButtonGroupElement* element) {
    if (element == nullptr) return;
    if (ButtonGroupElement* selected = _selectedButton.Get()) selected->OnDeselect();
    _selectedButton = Engine::Ref<ButtonGroupElement>(element);
    element->OnSelect();
}
}  // namespace Korvath::UI::ButtonGroupSystem
