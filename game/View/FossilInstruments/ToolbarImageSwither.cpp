/*
 * Keeps the toolbar's picture and its selected button in step with the instrument box. Both
 * classes listen to InstrumentChanged while enabled and search their own list of pairs for the
 * instrument. Keys are compared by identity and the first match wins; an instrument without an
 * entry leaves the toolbar as it is and logs an error.
 */
#include "game/View/FossilInstruments/ToolbarImageSwither.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Data/Reflector.h"
#include "engine/Render/ArtCache.h"

namespace Korvath::FossilInstruments::UI {
using Core::FossilInstruments::FossilInstrument;

void ToolbarImageSwither::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_sprites", _sprites)("_image", _image)("_instrumentBox", _instrumentBox);
}

void ToolbarImageSwither::OnEnable() {
    auto* box = _instrumentBox.Get();
    if (box == nullptr) {
        Engine::Log::Error("You didn't pass instrument box to " + GetGameObject().GetName(), this);
        return;
    }
    _changed = box->InstrumentChanged().Add(
        [this](FossilInstrument* instrument) { ChangeToCurrentInstrument(instrument); });
    // Draws at once, since the event reports only later changes and any made while this was
    // disabled went unheard.
    ChangeToCurrentInstrument(box->CurrentInstrument());
}

void ToolbarImageSwither::OnDisable() {
    _changed.Disconnect();
}

void ToolbarImageSwither::ChangeToCurrentInstrument(FossilInstrument* instrument) {
    // Besides skipping an empty selection, this keeps an entry with an unset key from matching, as
    // both sides would be null below.
    if (instrument == nullptr) return;
    for (const InstrumentSprite& entry : _sprites) {
        if (entry.Key.Get() != instrument) continue;
        if (Engine::Image* image = _image.Get()) image->SetSprite(Engine::ArtCache::LoadSprite(entry.Value));
        return;
    }
    Engine::Log::Error("There is no " + instrument->GetName() + " for sprite!", &GetTransform());
}
}  // namespace Korvath::FossilInstruments::UI

namespace View::FossilInstruments {
using Core::FossilInstruments::FossilInstrument;

void ButtonGroupInstrumentChanger::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_elements", _elements)("_group", _group)("_instrumentBox", _instrumentBox);
}

// An unset box leaves this idle without an error, unlike the picture above.
void ButtonGroupInstrumentChanger::OnEnable() {
    if (auto* box = _instrumentBox.Get())
        _changed = box->InstrumentChanged().Add([this](FossilInstrument* instrument) { Select(instrument); });
}

void ButtonGroupInstrumentChanger::OnDisable() {
    _changed.Disconnect();
}

void ButtonGroupInstrumentChanger::Select(FossilInstrument* instrument) {
    if (instrument == nullptr) return;
    for (const InstrumentElement& entry : _elements) {
        if (entry.Key.Get() != instrument) continue;
        if (auto* group = _group.Get()) group->SelectButton(entry.Value.Get());
        // A match ends the search even when the group is unset, so the error below is logged only
        // for an instrument that has no entry.
        return;
    }
    Engine::Log::Error("There is no " + instrument->GetName() + " for button!", &GetTransform());
}
}  // namespace View::FossilInstruments
