/*
 * Turns WAV bytes into interleaved 16-bit samples. LoadWav reads the whole file and hands it to
 * FromWavBytes, which walks the chunks, remembers the format and where the samples lie, and
 * converts only after the walk, so the format and data chunks may come in either order. Failures
 * return null through Fail, which fills the error string when one was given.
 */
#include "engine/Audio/AudioClip.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace Engine {
namespace {
// WAV numbers are little-endian. The top byte is widened to unsigned first, since a byte of 128 or
// more shifted by 24 would not fit a signed int.
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

std::shared_ptr<AudioClip> Fail(std::string* error, const std::string& name, const std::string& why) {
    if (error != nullptr) *error = name + ": " + why;
    return nullptr;
}

// Integers keep their top 16 bits: 24-bit samples skip the lowest byte, 32-bit ones the lowest
// two. 8-bit samples are unsigned around 128, so 128 becomes 0 and 255 becomes 32512. Floats are
// clamped to -1..1, so 0.5 becomes 16384, while NaN and infinity become silence.
int16_t Sample(const uint8_t* p, int format, int bits) {
    if (format == 3) {
        float f;
        std::memcpy(&f, p, 4);
        if (!std::isfinite(f)) f = 0;
        return static_cast<int16_t>(std::lround(std::fmax(-1.0f, std::fmin(1.0f, f)) * 32767.0f));
    }
    switch (bits) {
        case 8: return static_cast<int16_t>((p[0] - 128) << 8);
        case 16: return static_cast<int16_t>(U16(p));
        case 24: return static_cast<int16_t>(U16(p + 1));
        default: return static_cast<int16_t>(U16(p + 2));
    }
}
}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples)
    : Object(std::move(name)),
      _sampleRate(sampleRate > 0 ? sampleRate : 44100),
      _channels(channels > 0 ? channels : 1),
      _samples(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::FromWavBytes(const std::vector<uint8_t>& bytes, std::string name,
                                                   std::string* error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return Fail(error, name, "not a RIFF/WAVE file");
    int format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + at;
        size_t size = U32(chunk + 4);
        size_t body = at + 8;
        // The loop condition keeps body within the buffer, so this subtraction cannot wrap,
        // whatever size the chunk claims.
        if (size > bytes.size() - body) {
            // A data chunk cut short still plays what is there.
            if (std::memcmp(chunk, "data", 4) != 0) return Fail(error, name, "truncated chunk");
            size = bytes.size() - body;
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16) return Fail(error, name, "format chunk too short");
            format = U16(chunk + 8);
            channels = U16(chunk + 10);
            rate = U32(chunk + 12);
            bits = U16(chunk + 22);
            // WAVE_FORMAT_EXTENSIBLE carries the real format in its sub-format GUID.
            if (format == 0xFFFE && size >= 26) format = U16(chunk + 32);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataSize = size;
        }
        // Chunks are padded to an even length that the size field leaves out: a 5-byte body moves
        // on by 6.
        at = body + size + (size & 1);
    }
    if (format == 0) return Fail(error, name, "no format chunk");
    if (data == nullptr) return Fail(error, name, "no data chunk");
    bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    bool floats = format == 3 && bits == 32;
    if (!pcm && !floats) return Fail(error, name, "unsupported sample format " + std::to_string(format) + "/" + std::to_string(bits));
    if (channels < 1 || channels > 8 || rate == 0 || rate > 384000) return Fail(error, name, "bad channel count or rate");
    size_t width = static_cast<size_t>(bits / 8);
    // Only whole frames are kept: 7 bytes of 16-bit stereo give 3 samples, cut to 2.
    size_t count = dataSize / width / static_cast<size_t>(channels) * static_cast<size_t>(channels);
    std::vector<int16_t> samples(count);
    for (size_t i = 0; i < count; ++i) samples[i] = Sample(data + i * width, format, bits);
    return std::make_shared<AudioClip>(std::move(name), static_cast<int>(rate), channels, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(error, path.string(), "cannot be read");
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto clip = FromWavBytes(bytes, path.stem().string(), error);
    // FromWavBytes starts its message with the stem; cutting that off and putting the full path in
    // front tells apart files that share a stem.
    if (!clip && error != nullptr) *error = path.string() + error->substr(path.stem().string().size());
    return clip;
}
}  // namespace Engine
