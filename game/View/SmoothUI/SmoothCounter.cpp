/*
 * Keeps SetValue as the one path to the label; Awake uses it too, so a reflected number shows on
 * waking.
 */
#include "game/View/SmoothUI/SmoothCounter.h"

#include "engine/Data/Reflector.h"
#include "game/View/PriceCounterSystem/IntToPriceConvert.h"

namespace Korvath::SmoothUI {
void SmoothCounter::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("_text", _text)("_value", _value);
}

void SmoothCounter::SetValue(int value) {
    _value = value;
    _viewValue = value;
    // Without a label the number is still stored.
    if (Engine::Text* text = _text.Get())
        text->SetText(View::PriceCounterSystem::IntToPriceConvert::ToPrice(_viewValue));
}
}  // namespace Korvath::SmoothUI
