#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/View/UI/ButtonGroupSystem/ButtonGroupElement.h"

namespace Korvath::UI::ButtonGroupSystem {

// A radio group: a click of a member's button selects it, the member selected before hearing Deselected
// first. Before its first frame it selects `_defualtButton`; a group without one logs and selects nothing.
class ButtonGroup final : public Engine::Component {
public:
    void SelectButton(ButtonGroupElement* element);
    void OnButtonClick(ButtonGroupElement* element) { SelectButton(element); }
    ButtonGroupElement* SelectedButton() const { return _selectedButton.Get(); }

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "ButtonGroup"; }

    Engine::Ref<ButtonGroupElement> _defualtButton;
    std::vector<Engine::Ref<ButtonGroupElement>> _buttons;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<ButtonGroupElement> _selectedButton;
    Engine::ConnectionList _clicks;
};
}  // namespace Korvath::UI::ButtonGroupSystem
