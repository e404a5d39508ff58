#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Text.h"

namespace Korvath::SmoothUI {

// Holds a whole number and shows it in its label in the price format.
class SmoothCounter final : public Engine::Component {
public:
    int Value() const { return _value; }
    void SetValue(int value);

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "SmoothCounter"; }

    Engine::Ref<Engine::Text> _text;

protected:
    void Awake() override { SetValue(_value); }

private:
    int _value = 0;
    int _viewValue = 0;
};
}  // namespace Korvath::SmoothUI
