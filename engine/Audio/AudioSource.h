#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Audio/AudioClip.h"
#include "engine/Core/Component.h"

namespace Engine {

// Plays clips through the audio back end: one main voice (Play restarts it) and any number of
// overlapping one-shots. Its loudness follows the mixer group each frame. Disabling the component
// stops every voice it started.
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    // A mixer group name; empty or unknown is Master.
    std::string outputAudioMixerGroup;

    void Play();
    void Stop();
    bool IsPlaying() const;
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);

    void Reflect(Reflector& reflector) override;
    std::string_view TypeName() const override { return "AudioSource"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float Loudness(float scale) const;

    int _voice = 0;
    struct OneShot {
        int voice;
        float scale;
    };
    std::vector<OneShot> _oneShots;
};
}  // namespace Engine
