/*
 * Turns health events into one-shot sounds: a subscribed health plays a random hit clip when it
 * changes and the break clip when it dies. The clips come from the sound set chosen by Awake or
 * handed to Init, and go through one audio source that FossilAudioSource finds and caches for all
 * fossils.
 */
#include "game/Core/Fossil/FossilSoundEvents.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Data/Reflector.h"
#include "libs/QuovarExtentions/Random/RandomTools.h"

namespace Core::Fossil {

void FossilSoundEvents::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_soundsObj", _soundsObj);
}

void FossilSoundEvents::Awake() {
    // A set handed to Init before waking is kept.
    if (_sounds != nullptr) return;
    if (FossilSounds* sounds = _soundsObj.Get()) {
        _sounds = sounds;
    } else {
        Engine::Log::Error("You didn't pass sounds to " + GetGameObject().GetName() + "!", this);
        _sounds = &_nullSounds;
    }
}

void FossilSoundEvents::Init(Health::IHP& hp) {
    // Dropping the old subscriptions first keeps a second call from playing each sound twice.
    _hp.Clear();
    _hp += hp.HealthChanged().Add([this](Health::IHP*, const Health::HealthData&) { PlayHitSound(); });
    _hp += hp.Died().Add([this](Health::IHP*) { PlayDieSound(); });
}

FossilSoundEvents& FossilSoundEvents::Init(IFossilSounds& sounds) {
    _sounds = &sounds;
    return *this;
}

Engine::AudioSource* FossilSoundEvents::Source() {
    if (_audioSource.Get() == nullptr) _audioSource = FossilAudioSource::Instance();
    return _audioSource.Get();
}

void FossilSoundEvents::PlayHitSound() {
    // A health event can arrive before Awake has run; calling it here makes sure _sounds is set
    // before it is used.
    if (_sounds == nullptr) Awake();
    const auto& hits = _sounds->Hits();
    if (hits.empty()) {
        Engine::Log::Warning("There are no hit sounds", this);
        return;
    }
    const auto& clip = hits[static_cast<size_t>(QuovarExtentions::Random::RandomTools::RandomIndex(hits))];
    if (Engine::AudioSource* source = Source()) source->PlayOneShot(clip);
}

void FossilSoundEvents::PlayDieSound() {
    if (_sounds == nullptr) Awake();
    if (Engine::AudioSource* source = Source())
        if (auto clip = _sounds->Broken()) source->PlayOneShot(clip);
    // With the subscriptions gone, later changes of a dead fossil's health stay silent.
    _hp.Clear();
}

void FossilAudioSource::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_audioSource", _audioSource);
}

Engine::AudioSource* FossilAudioSource::Instance() {
    static Engine::Ref<Engine::AudioSource> instance;
    if (instance.Get() != nullptr) return instance.Get();
    FossilAudioSource* found = Engine::World::FindObjectOfType<FossilAudioSource>();
    if (found != nullptr && found->AudioSource() != nullptr) {
        instance = found->AudioSource();
    } else {
        Engine::Log::Error("Cound not find Fossil audio source!");
        // The fallback is cached too, so the error is not logged again while that source lives.
        // With no source at all the result is null, and the next call searches and logs again.
        instance = Engine::World::FindObjectOfType<Engine::AudioSource>();
    }
    return instance.Get();
}
}  // namespace Core::Fossil
