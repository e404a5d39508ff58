#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioMixer.h"

namespace Engine {

struct VoiceSettings {
    float volume = 1;  // after the mixer's gain
    float pitch = 1;
    bool loop = false;
    bool oneShot = false;
    // For the record of what played: the source's object and its output group.
    std::string source;
    std::string group;
};

// Where voices sound. Voice ids are never reused; calls on a finished or unknown voice do nothing.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    // 0 when the voice cannot start.
    virtual int Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;
};

// Plays nothing and records everything, so tests can assert on sounds. A voice lasts its clip's length
// over its pitch in unpaused real time; a looping one until stopped. Used headless.
class NullAudioBackend final : public IAudioBackend {
public:
    struct Played {
        std::string clip;
        VoiceSettings settings;
        double time;  // real time since start-up
        int voice;
    };

    int Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;

    const std::vector<Played>& History() const { return _history; }
    std::vector<std::string> ClipNames() const;
    int CountOf(const std::string& clip) const;
    std::vector<int> Stopped() const { return _stopped; }
    float VolumeOf(int voice) const;
    void Clear() { _history.clear(); }

private:
    struct Voice {
        int id;
        double start;
        double length;
        bool loop;
        bool stopped;
        float volume;
    };
    const Voice* Find(int voice) const;

    std::vector<Played> _history;
    std::vector<Voice> _voices;
    std::vector<int> _stopped;
    int _next = 1;
};

// The process's audio: one back end (the null one until a device is opened) and the main mixer.
class Audio {
public:
    static IAudioBackend& Backend();
    // Null restores the null back end.
    static void SetBackend(std::unique_ptr<IAudioBackend> backend);
    // The null back end in use, or null when a device plays.
    static NullAudioBackend* Recorder();
    // Opens the audio device through SDL2_mixer; false (and the null back end kept) when it cannot.
    static bool UseSdlMixer();

    static AudioMixer& Mixer();
    static void SetMixer(AudioMixer mixer);
};
}  // namespace Engine
