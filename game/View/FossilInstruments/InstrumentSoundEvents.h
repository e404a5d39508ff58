#pragma once

#include <string>

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Core/FossilInstruments/FossilInstrumentBox.h"

namespace View::FossilInstruments::Sounds {

// The instrument's own sounds on every tap: a hit, the too-hard knock, or the broken sound (a little after
// the tap that broke it, at once for a try with a broken one).
class InstrumentSoundEvents : public Engine::Component {
public:
    static constexpr float INSTRUMENT_BROKEN_LATENCY = 0.05f;

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "InstrumentSoundEvents"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Play(const std::string& clip, const Engine::Object* context);
    Engine::Task PlayLater(std::string clip);

    Engine::Ref<Engine::AudioSource> _source;
    Engine::Ref<Core::FossilInstruments::FossilInstrumentBox> _instrumentBox;
    Engine::ConnectionList _connections;
};
}  // namespace View::FossilInstruments::Sounds
