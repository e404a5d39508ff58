#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Button.h"

namespace Korvath::UI {

// Base of the game's click-handling buttons: while enabled, every click of `_button` reaches the virtual
// OnClick of the actual class. Subclasses that extend OnEnable or OnDisable call these first.
class ButtonClickHandler : public Engine::Component {
public:
    Engine::Button* Button() const { return _button.Get(); }
    // What a click does; nothing in the base.
    virtual void OnClick() {}

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "ButtonClickHandler"; }

    Engine::Ref<Engine::Button> _button;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Connection _click;
};
}  // namespace Korvath::UI
