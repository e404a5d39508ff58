/*
 * Two listeners on the change of active scene: one makes the instrument box select its default,
 * the other makes it restore its instruments' health. Both subscribe in Awake and read the box
 * through its Ref at each event, so a box that has gone is skipped.
 */
#include "game/Core/FossilInstruments/DefaultInstrumentReset.h"

#include "engine/Core/Scene.h"
#include "engine/Data/Reflector.h"

namespace Core::FossilInstruments {

void DefaultInstrumentReset::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_instrumentBox", _instrumentBox);
}

void DefaultInstrumentReset::Awake() {
    _sceneChanged = Engine::World::ActiveSceneChanged().Add([this](Engine::Scene*, Engine::Scene*) {
        if (FossilInstrumentBox* box = _instrumentBox.Get()) box->SelectDefaultInstrument();
    });
}

void InstrumentHealthReset::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_instrumentBox", _instrumentBox);
}

void InstrumentHealthReset::Awake() {
    _sceneChanged = Engine::World::ActiveSceneChanged().Add([this](Engine::Scene*, Engine::Scene*) { RestoreHealth(); });
}

void InstrumentHealthReset::RestoreHealth() {
    if (FossilInstrumentBox* box = _instrumentBox.Get()) box->RestoreInstrumentsHealth();
}
}  // namespace Core::FossilInstruments
