#pragma once

#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Image.h"
#include "game/Core/FossilInstruments/FossilInstrumentBox.h"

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
