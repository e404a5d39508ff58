/*
 * Plays clips on SDL_mixer channels after converting them to the device's format and the wanted
 * pitch. Open brings up the audio subsystem and the mixer, and the object then owns both until its
 * destructor closes them. Chunk caches conversions, Play puts one on a free channel, and
 * _channelVoice maps channels to voice ids. A new voice overwrites the older id on its channel, so
 * calls with a stale id find no channel.
 */
#include "engine/Audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Core/Log.h"

namespace Engine {
namespace {
constexpr int ChannelCount = 32;
}

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: no audio device (") + SDL_GetError() + "), sounds are off");
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("Audio: cannot open the mixer (") + Mix_GetError() + "), sounds are off");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The device may settle on another format than the one requested, so conversions aim at what
    // it reports.
    Mix_QuerySpec(&rate, &format, &channels);
    Mix_AllocateChannels(ChannelCount);
    return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend(rate, channels, format));
}

SdlMixerBackend::SdlMixerBackend(int rate, int channels, unsigned short format)
    : _rate(rate), _channels(channels), _format(format), _channelVoice(ChannelCount, 0) {}

// Channels are halted before their chunks are freed, and the chunks are freed before the mixer
// closes.
SdlMixerBackend::~SdlMixerBackend() {
    Mix_HaltChannel(-1);
    for (auto& [key, converted] : _chunks) Mix_FreeChunk(converted->chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Pitch is baked into the samples and rounded to hundredths, so 1.001 and 1.0 share a cache entry.
// At pitch 2 a 44100 Hz clip is converted as if it were 88200 Hz, which halves its length.
Mix_Chunk* SdlMixerBackend::Chunk(const AudioClip& clip, float pitch) {
    int hundredths = static_cast<int>(std::lround(std::clamp(pitch, 0.1f, 3.0f) * 100));
    auto key = std::make_pair(clip.GetInstanceID(), hundredths);
    auto it = _chunks.find(key);
    if (it != _chunks.end()) return it->second->chunk;
    // Playing at a higher pitch is playing the samples as if they were recorded at a lower rate.
    int sourceRate = std::max(1, clip.SampleRate() * hundredths / 100);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.Channels()), sourceRate, _format,
                          static_cast<Uint8>(_channels), _rate) < 0) {
        Log::Warning("Audio: cannot convert clip " + clip.GetName());
        return nullptr;
    }
    auto converted = std::make_unique<Converted>();
    size_t length = clip.Samples().size() * sizeof(int16_t);
    // SDL converts in place and may need len_mult times the input size while it works.
    converted->bytes.resize(length * static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(converted->bytes.data(), clip.Samples().data(), length);
    cvt.buf = converted->bytes.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
    converted->bytes.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    // This does not copy: the chunk points into bytes, so both are kept in the same cache entry.
    converted->chunk = Mix_QuickLoad_RAW(converted->bytes.data(), static_cast<Uint32>(converted->bytes.size()));
    Mix_Chunk* chunk = converted->chunk;
    _chunks.emplace(key, std::move(converted));
    return chunk;
}

int SdlMixerBackend::Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) {
    if (!clip) return 0;
    Mix_Chunk* chunk = Chunk(*clip, settings.pitch);
    if (chunk == nullptr) return 0;
    int channel = Mix_PlayChannel(-1, chunk, settings.loop ? -1 : 0);
    // Mix_PlayChannel gives -1 when no channel is free.
    if (channel < 0 || channel >= ChannelCount) return 0;
    Mix_Volume(channel, static_cast<int>(std::clamp(settings.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    int voice = _next++;
    _channelVoice[static_cast<size_t>(channel)] = voice;
    return voice;
}

int SdlMixerBackend::Channel(int voice) const {
    auto it = std::find(_channelVoice.begin(), _channelVoice.end(), voice);
    return it == _channelVoice.end() ? -1 : static_cast<int>(it - _channelVoice.begin());
}

void SdlMixerBackend::Stop(int voice) {
    int channel = Channel(voice);
    // Unused channels hold 0, so voice 0 would match one of them, and passing -1 would make
    // SDL_mixer halt every channel.
    if (channel >= 0 && voice != 0) Mix_HaltChannel(channel);
}

void SdlMixerBackend::SetVolume(int voice, float volume) {
    int channel = Channel(voice);
    if (channel >= 0 && voice != 0) Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

bool SdlMixerBackend::IsPlaying(int voice) const {
    int channel = Channel(voice);
    return channel >= 0 && voice != 0 && Mix_Playing(channel) != 0;
}
}  // namespace Engine
