#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Object.h"

namespace Engine {

// Decoded sound: 16-bit samples, interleaved by channel. Shared by the assets and sources that play it;
// back ends keep their own converted copies.
class AudioClip : public Object {
public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);

    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    int64_t Frames() const { return static_cast<int64_t>(_samples.size()) / _channels; }
    float Length() const { return static_cast<float>(Frames()) / static_cast<float>(_sampleRate); }
    const std::vector<int16_t>& Samples() const { return _samples; }

    // Reads a PCM (8, 16, 24 or 32-bit) or 32-bit float WAV file; null with the reason in error otherwise.
    static std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& path, std::string* error = nullptr);
    static std::shared_ptr<AudioClip> FromWavBytes(const std::vector<uint8_t>& bytes, std::string name,
                                                   std::string* error = nullptr);

    std::string_view TypeName() const override { return "AudioClip"; }

private:
    int _sampleRate;
    int _channels;
    std::vector<int16_t> _samples;
};
}  // namespace Engine
