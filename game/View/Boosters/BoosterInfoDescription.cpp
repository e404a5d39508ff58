/*
 * Puts a used booster's description into a text label, driven by the informator's event.
 */
#include "game/View/Boosters/BoosterInfoDescription.h"

#include "engine/Data/Reflector.h"

namespace View::Boosters {

void BoosterInfoDescription::OnEnable() {
    if (_informator)
        _used = _informator->BoosterUsed().AddListener(
            [this](const Core::Boosters::BoosterInfoArgs& arg) { ShowText(arg); });
}

void BoosterInfoDescription::ShowText(const Core::Boosters::BoosterInfoArgs& arg) {
    if (_label && arg.Info() != nullptr) _label->SetText(arg.Info()->Description());
    // Raised even when there was no label or info to write.
    _textShown.Invoke();
}

void BoosterInfoDescription::Setup(Engine::Text* label, Core::Boosters::BoosterInformator* informator) {
    _label = label;
    _informator = informator;
    // Moves the subscription to the new informator; while disabled, the next enable does it.
    // OnDisable works through the stored connection, so the old informator is not needed.
    if (IsActiveAndEnabled()) {
        OnDisable();
        OnEnable();
    }
}

void BoosterInfoDescription::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_label", _label)("_informator", _informator)("_textShown", _textShown);
}
}  // namespace View::Boosters
