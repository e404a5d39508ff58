#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Core/FossilInstruments/FossilInstrumentBox.h"

namespace Core::FossilInstruments {

// A scene component: at every change of the active scene the box selects its default instrument again.
// Listens from its creation to its destruction.
class DefaultInstrumentReset final : public Engine::Component {
public:
    void SetInstrumentBox(FossilInstrumentBox* box) { _instrumentBox = box; }
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "DefaultInstrumentReset"; }

protected:
    void Awake() override;

private:
    Engine::Ref<FossilInstrumentBox> _instrumentBox;
    Engine::Connection _sceneChanged;
};

// A scene component: at every change of the active scene every instrument of the box is repaired.
class InstrumentHealthReset final : public Engine::Component {
public:
    void RestoreHealth();
    void SetInstrumentBox(FossilInstrumentBox* box) { _instrumentBox = box; }
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "InstrumentHealthReset"; }

protected:
    void Awake() override;

private:
    Engine::Ref<FossilInstrumentBox> _instrumentBox;
    Engine::Connection _sceneChanged;
};
}  // namespace Core::FossilInstruments
