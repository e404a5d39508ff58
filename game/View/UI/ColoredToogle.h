#pragma once

#include "engine/Animation/Tween.h"
#include "engine/Core/Component.h"
#include "engine/Core/EditorEvent.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"
#include "engine/Render/Color.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"

namespace Korvath::UI {

// An on/off switch: a click of the knob flips it; the knob slides to its on or off marker while the image
// fades to the matching colour. Setting IsOn always raises Toogled and restarts the slide from where the
// knob stands, also for the value it already has. The colour is the image's own, so no other image
// sharing its art is tinted.
class ColoredToogle final : public Engine::Component {
public:
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void Toogle();
    Engine::EditorEvent<bool>& Toogled() { return _toogled; }

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "ColoredToogle"; }

    Engine::Ref<Engine::Button> _toogle;
    Engine::Ref<Engine::Image> _graphics;
    Engine::Color _onColor{0.45f, 0.8f, 0.4f, 1};
    Engine::Color _offColor{0.6f, 0.6f, 0.6f, 1};
    float _toogleSpeed = 0.07f;
    bool _isOn = false;
    Engine::Ref<Engine::Transform> _onPosition;
    Engine::Ref<Engine::Transform> _offPosition;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateView();

    Engine::EditorEvent<bool> _toogled;
    Engine::Sequence _sequence;
    Engine::Connection _click;
};
}  // namespace Korvath::UI
