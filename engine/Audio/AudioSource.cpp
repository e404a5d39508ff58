/*
 * Drives one restartable main voice and a list of one-shots on the current back end, holding them
 * by id. Play and PlayOneShot set the starting loudness, and Update recomputes it while the voices
 * sound. An id of 0 means there is no main voice.
 */
#include "engine/Audio/AudioSource.h"

#include <algorithm>

#include "engine/Audio/AudioBackend.h"
#include "engine/Core/GameObject.h"
#include "engine/Data/Reflector.h"

namespace Engine {

// The clamp covers volume times scale but not the mixer gain: 0.8 scaled by 2 counts as 1, and a
// group above 0 dB can still raise the result over 1.
float AudioSource::Loudness(float scale) const {
    if (mute) return 0;
    return std::clamp(volume * scale, 0.0f, 1.0f) * Audio::Mixer().Gain(outputAudioMixerGroup);
}

void AudioSource::Reflect(Reflector& r) {
    Component::Reflect(r);
    r("volume", volume)("pitch", pitch)("loop", loop)("mute", mute)("playOnAwake", playOnAwake);
    r("outputAudioMixerGroup", outputAudioMixerGroup);
}

// The old voice is stopped before the clip check, so Play without a clip silences the main voice.
void AudioSource::Play() {
    if (!IsActiveAndEnabled()) return;
    Audio::Backend().Stop(_voice);
    _voice = 0;
    if (!clip) return;
    VoiceSettings settings{Loudness(1), pitch, loop, false, GetGameObject().GetName(), outputAudioMixerGroup};
    _voice = Audio::Backend().Play(clip, settings);
}

void AudioSource::Stop() {
    Audio::Backend().Stop(_voice);
    _voice = 0;
}

bool AudioSource::IsPlaying() const { return _voice != 0 && Audio::Backend().IsPlaying(_voice); }

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!IsActiveAndEnabled() || !oneShot) return;
    VoiceSettings settings{Loudness(volumeScale), pitch, false, true, GetGameObject().GetName(), outputAudioMixerGroup};
    int voice = Audio::Backend().Play(oneShot, settings);
    if (voice != 0) _oneShots.push_back({voice, volumeScale});
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    IAudioBackend& backend = Audio::Backend();
    backend.Stop(_voice);
    _voice = 0;
    for (const OneShot& shot : _oneShots) backend.Stop(shot.voice);
    _oneShots.clear();
}

void AudioSource::Update() {
    IAudioBackend& backend = Audio::Backend();
    // Finished one-shots go first, so the list stays short and the loop below skips them.
    std::erase_if(_oneShots, [&](const OneShot& shot) { return !backend.IsPlaying(shot.voice); });
    // Mixer and volume changes reach the voices already playing.
    if (_voice != 0) backend.SetVolume(_voice, Loudness(1));
    for (const OneShot& shot : _oneShots) backend.SetVolume(shot.voice, Loudness(shot.scale));
}
}  // namespace Engine
