#pragma once

#include <memory>

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Core/Fossil/FossilSounds.h"
#include "game/Core/Health/IHP.h"

namespace Core::Fossil {

// Plays a random hit clip on every health change of the fossil and the break clip when it dies, on the
// dig scene's shared fossil audio source. The source is held by Ref, so a fossil stored past its scene
// finds the next scene's source instead of a freed one.
class FossilSoundEvents : public Engine::Component {
public:
    // Follows hp until it dies or this component goes; hp must outlive the subscription (it is the
    // fossil's own health, on the same object).
    void Init(Health::IHP& hp);
    FossilSoundEvents& Init(IFossilSounds& sounds);

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "FossilSoundEvents"; }

protected:
    void Awake() override;

private:
    void PlayHitSound();
    void PlayDieSound();
    Engine::AudioSource* Source();

    Engine::Ref<FossilSounds> _soundsObj;
    Engine::Ref<Engine::AudioSource> _audioSource;
    IFossilSounds* _sounds = nullptr;
    NullFossilSounds _nullSounds;
    Engine::ConnectionList _hp;
};

// The dig scene's one audio source for fossil sounds.
class FossilAudioSource : public Engine::Component {
public:
    // The source of the loaded scenes' FossilAudioSource, kept until it goes; without one, an error and
    // the first audio source found.
    static Engine::AudioSource* Instance();
    Engine::AudioSource* AudioSource() const { return _audioSource.Get(); }
    void SetAudioSource(Engine::AudioSource* source) { _audioSource = source; }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "FossilAudioSource"; }

private:
    Engine::Ref<Engine::AudioSource> _audioSource;
};
}  // namespace Core::Fossil
