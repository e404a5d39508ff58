/*
 * Plays a random clip for a booster's tap or end, and finds the scene's shared audio source. Both
 * play methods load the clips first, so the first sound bears the cost of reading them all.
 */
#include "game/View/Boosters/BoosterSound.h"

#include "engine/Core/Random.h"
#include "engine/Core/Scene.h"
#include "engine/Data/Reflector.h"
#include "game/Core/Fossil/ArtFiles.h"

namespace View::Boosters {

void BoosterSound::ReadClips() {
    if (_read) return;
    // Set before loading, so a clip that fails is not tried again on later plays; it is simply
    // left out of the list.
    _read = true;
    for (const std::string& path : _boosterClicked)
        if (auto clip = Core::Fossil::ArtFiles::LoadClip(path, this))
            _clickedClips.push_back(std::move(clip));
    for (const std::string& path : _boosterEnded)
        if (auto clip = Core::Fossil::ArtFiles::LoadClip(path, this)) _endedClips.push_back(std::move(clip));
}

void BoosterSound::PlayRandom(const std::vector<std::shared_ptr<Engine::AudioClip>>& clips,
                              Engine::AudioSource* source) {
    if (clips.empty() || source == nullptr) return;
    // The index relies on Range leaving out its upper bound: three clips give 0 to 2.
    source->PlayOneShot(clips[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(clips.size())))]);
}

void BoosterSound::Play(Engine::AudioSource* audioSource) {
    ReadClips();
    PlayRandom(_clickedClips, audioSource);
}

void BoosterSound::PlayEnded(Engine::AudioSource* audioSource) {
    ReadClips();
    PlayRandom(_endedClips, audioSource);
}

void BoosterSound::Reflect(Engine::Reflector& r) {
    ScriptableObject::Reflect(r);
    r("_boosterClicked", _boosterClicked)("_boosterEnded", _boosterEnded);
}

BoosterAudioSource* BoosterAudioSource::Instance() {
    // Covers a call made before the component's Awake has recorded it.
    if (!_instance) _instance = Engine::FindObjectOfType<BoosterAudioSource>();
    return _instance.Get();
}

void BoosterAudioSource::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_audioSource", _audioSource);
}
}  // namespace View::Boosters
