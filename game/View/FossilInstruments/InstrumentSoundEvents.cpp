/*
 * Plays a sound for a tap, chosen from the sound set of the instrument that the box's event
 * carries. Enabling subscribes to two box events, a refused try and a real use, and disabling
 * drops both subscriptions. Each handler picks a clip and passes it to Play, either at once or
 * through the PlayLater coroutine.
 */
#include "game/View/FossilInstruments/InstrumentSoundEvents.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Data/Reflector.h"
#include "game/Core/Fossil/ArtFiles.h"
#include "libs/QuovarExtentions/Random/RandomTools.h"

namespace View::FossilInstruments::Sounds {
using Core::FossilInstruments::InstrumentTriedUseData;
using Core::FossilInstruments::InstrumentUsedData;

void InstrumentSoundEvents::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_source", _source)("_instrumentBox", _instrumentBox);
}

void InstrumentSoundEvents::OnEnable() {
    auto* box = _instrumentBox.Get();
    if (box == nullptr) {
        Engine::Log::Error("You didn't pass instrument box to " + GetGameObject().GetName(), this);
        return;
    }
    _connections += box->InstrumentTriedUse().Add([this](const InstrumentTriedUseData& data) {
        auto* instrument = data.UsedInstrument();
        if (instrument != nullptr && instrument->Data() != nullptr && instrument->Data()->Sounds() != nullptr)
            Play(instrument->Data()->Sounds()->Broken(), instrument->Data()->Sounds());
    });
    _connections += box->InstrumentUsed().Add([this](const InstrumentUsedData& data) {
        auto* instrument = data.UsedInstrument();
        if (instrument == nullptr || instrument->Data() == nullptr) return;
        auto* sounds = instrument->Data()->Sounds();
        if (sounds == nullptr) return;
        // Tested before the damage flag, so the tap that uses up the last health gives the broken
        // sound even when it also damaged a piece.
        if (instrument->HP().Value() == 0) {
            StartCoroutine(PlayLater(sounds->Broken()));
        } else if (data.PieceDamaged()) {
            const auto& hits = sounds->Hits();
            // An index can only be drawn from a list with entries, so an empty one ends here with
            // a warning.
            if (hits.empty()) {
                Engine::Log::Warning("instrument doesn't have sounds!", sounds);
                return;
            }
            Play(hits[static_cast<size_t>(QuovarExtentions::Random::RandomTools::RandomIndex(hits))], sounds);
        } else {
            Play(sounds->ToughRock(), sounds);
        }
    });
}

void InstrumentSoundEvents::OnDisable() {
    _connections.Clear();
}

// An unset source, an empty path or a clip that fails to load means silence; the context serves
// only the loader.
void InstrumentSoundEvents::Play(const std::string& clip, const Engine::Object* context) {
    Engine::AudioSource* source = _source.Get();
    if (source == nullptr || clip.empty()) return;
    if (auto loaded = Core::Fossil::ArtFiles::LoadClip(clip, context)) source->PlayOneShot(loaded);
}

// The path is taken by value so the coroutine keeps its own copy through the wait; a reference
// could outlive its string.
Engine::Task InstrumentSoundEvents::PlayLater(std::string clip) {
    co_await Engine::WaitForSeconds(INSTRUMENT_BROKEN_LATENCY);
    Play(clip, this);
}
}  // namespace View::FossilInstruments::Sounds
