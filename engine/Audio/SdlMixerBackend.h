#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Audio/AudioBackend.h"

struct Mix_Chunk;

namespace Engine {

// Voices on SDL2_mixer channels. Clips are converted to the device format once per clip and pitch
// (pitch resamples, so it changes speed as well). Owns the opened device while it lives.
class SdlMixerBackend final : public IAudioBackend {
public:
    // Null when the device cannot be opened.
    static std::unique_ptr<SdlMixerBackend> Open();
    ~SdlMixerBackend() override;

    int Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;

private:
    SdlMixerBackend(int rate, int channels, unsigned short format);
    Mix_Chunk* Chunk(const AudioClip& clip, float pitch);
    int Channel(int voice) const;

    int _rate;
    int _channels;
    unsigned short _format;
    struct Converted {
        std::vector<unsigned char> bytes;
        Mix_Chunk* chunk = nullptr;
    };
    // By clip instance and pitch in hundredths.
    std::map<std::pair<uint64_t, int>, std::unique_ptr<Converted>> _chunks;
    std::vector<int> _channelVoice;
    int _next = 1;
};
}  // namespace Engine
