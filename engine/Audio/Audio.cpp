/*
 * Holds the one back end and the one mixer that the static Audio calls reach. Both live in a
 * function-local static, built on first use with the null back end and the default groups.
 * Replacing either takes effect from the next call on.
 */
#include "engine/Audio/AudioBackend.h"
#include "engine/Audio/SdlMixerBackend.h"

namespace Engine {
namespace {
struct AudioState {
    std::unique_ptr<IAudioBackend> backend = std::make_unique<NullAudioBackend>();
    AudioMixer mixer = AudioMixer::Default();
};

AudioState& State() {
    static AudioState state;
    return state;
}
}  // namespace

IAudioBackend& Audio::Backend() { return *State().backend; }

void Audio::SetBackend(std::unique_ptr<IAudioBackend> backend) {
    State().backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

NullAudioBackend* Audio::Recorder() { return dynamic_cast<NullAudioBackend*>(State().backend.get()); }

// The current back end is replaced only after the device has opened.
bool Audio::UseSdlMixer() {
    auto device = SdlMixerBackend::Open();
    if (!device) return false;
    State().backend = std::move(device);
    return true;
}

AudioMixer& Audio::Mixer() { return State().mixer; }
void Audio::SetMixer(AudioMixer mixer) { State().mixer = std::move(mixer); }
}  // namespace Engine
