#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Data/ScriptableObject.h"

namespace View::Boosters {

// The clips of booster taps and ends (an asset); read on first use and kept.
class BoosterSound final : public Engine::ScriptableObject {
public:
    // One random click clip, one-shot on the source; nothing without clips or without a source.
    void Play(Engine::AudioSource* audioSource);
    void PlayEnded(Engine::AudioSource* audioSource);

    void Reflect(Engine::Reflector& r) override;

private:
    void ReadClips();
    static void PlayRandom(const std::vector<std::shared_ptr<Engine::AudioClip>>& clips,
                           Engine::AudioSource* source);

    std::vector<std::string> _boosterClicked;
    std::vector<std::string> _boosterEnded;
    std::vector<std::shared_ptr<Engine::AudioClip>> _clickedClips;
    std::vector<std::shared_ptr<Engine::AudioClip>> _endedClips;
    bool _read = false;
};

// The scene's one source for booster sounds.
class BoosterAudioSource final : public Engine::Component {
public:
    Engine::AudioSource* AudioSource() const { return _audioSource.Get(); }
    // The recorded instance, else the first in the loaded scenes; null when the scene has none.
    static BoosterAudioSource* Instance();

    void SetAudioSource(Engine::AudioSource* source) { _audioSource = source; }
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "BoosterAudioSource"; }

protected:
    void Awake() override { _instance = this; }

private:
    Engine::Ref<Engine::AudioSource> _audioSource;
    static inline Engine::Ref<BoosterAudioSource> _instance;
};
}  // namespace View::Boosters
