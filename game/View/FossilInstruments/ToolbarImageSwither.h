#pragma once

#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Image.h"
#include "game/Core/FossilInstruments/FossilInstrumentBox.h"
#include "game/View/UI/ButtonGroupSystem/ButtonGroup.h"

namespace Korvath::FossilInstruments::UI {

// The toolbar's picture of the current instrument, from the moment it is enabled.
class ToolbarImageSwither : public Engine::Component {
public:
    struct InstrumentSprite {
        Engine::Ref<Core::FossilInstruments::FossilInstrument> Key;
        // An art path under data/.
        std::string Value;
        template <class V>
        void Reflect(V& v) {
            v("Key", Key);
            v("Value", Value);
        }
    };

    void ChangeToCurrentInstrument(Core::FossilInstruments::FossilInstrument* instrument);

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "ToolbarImageSwither"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<InstrumentSprite> _sprites;
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Core::FossilInstruments::FossilInstrumentBox> _instrumentBox;
    Engine::Connection _changed;
};
}  // namespace Korvath::FossilInstruments::UI

namespace View::FossilInstruments {

// Selects the toolbar element of each instrument the box changes to (not on enable: the group keeps its own
// selection until the first change).
class ButtonGroupInstrumentChanger : public Engine::Component {
public:
    struct InstrumentElement {
        Engine::Ref<Core::FossilInstruments::FossilInstrument> Key;
        Engine::Ref<Korvath::UI::ButtonGroupSystem::ButtonGroupElement> Value;
        template <class V>
        void Reflect(V& v) {
            v("Key", Key);
            v("Value", Value);
        }
    };

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "ButtonGroupInstrumentChanger"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Select(Core::FossilInstruments::FossilInstrument* instrument);

    std::vector<InstrumentElement> _elements;
    Engine::Ref<Korvath::UI::ButtonGroupSystem::ButtonGroup> _group;
    Engine::Ref<Core::FossilInstruments::FossilInstrumentBox> _instrumentBox;
    Engine::Connection _changed;
};
}  // namespace View::FossilInstruments
