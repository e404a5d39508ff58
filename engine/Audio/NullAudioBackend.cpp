/*
 * Simulates playback by arithmetic on the clock instead of a device. Play stores a start time and
 * a length, and IsPlaying compares them with unpaused time, so a pause does not use up a voice.
 * The history and the list of stops are kept apart from the live voices, which Play prunes.
 */
#include <algorithm>

#include "engine/Audio/AudioBackend.h"
#include "engine/Core/PlayerLoop.h"

namespace Engine {

int NullAudioBackend::Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) {
    if (!clip) return 0;
    int id = _next++;
    double now = PlayerLoop::UnpausedRealtime();
    // The floor avoids a division by zero, and the sign is dropped: a 2-second clip lasts 4
    // seconds at pitch 0.5 and 200 at pitch 0.
    double pitch = std::max(0.01f, std::abs(settings.pitch));
    // Finished voices are forgotten so a long run does not grow.
    std::erase_if(_voices, [now](const Voice& v) { return v.stopped || (!v.loop && now - v.start >= v.length); });
    _voices.push_back(Voice{id, now, clip->Length() / pitch, settings.loop, false, settings.volume});
    _history.push_back(Played{clip->GetName(), settings, PlayerLoop::RealtimeSinceStartup(), id});
    return id;
}

const NullAudioBackend::Voice* NullAudioBackend::Find(int voice) const {
    auto it = std::find_if(_voices.begin(), _voices.end(), [voice](const Voice& v) { return v.id == voice; });
    return it == _voices.end() ? nullptr : &*it;
}

void NullAudioBackend::Stop(int voice) {
    auto it = std::find_if(_voices.begin(), _voices.end(), [voice](const Voice& v) { return v.id == voice; });
    // A voice enters the stop list once; repeated stops and pruned ids add nothing.
    if (it == _voices.end() || it->stopped) return;
    it->stopped = true;
    _stopped.push_back(voice);
}

void NullAudioBackend::SetVolume(int voice, float volume) {
    auto it = std::find_if(_voices.begin(), _voices.end(), [voice](const Voice& v) { return v.id == voice; });
    if (it != _voices.end()) it->volume = volume;
}

bool NullAudioBackend::IsPlaying(int voice) const {
    const Voice* v = Find(voice);
    if (v == nullptr || v->stopped) return false;
    return v->loop || PlayerLoop::UnpausedRealtime() - v->start < v->length;
}

// A pruned voice reads as 0, just as a muted one does.
float NullAudioBackend::VolumeOf(int voice) const {
    const Voice* v = Find(voice);
    return v == nullptr ? 0 : v->volume;
}

std::vector<std::string> NullAudioBackend::ClipNames() const {
    std::vector<std::string> names;
    for (const auto& p : _history) names.push_back(p.clip);
    return names;
}

int NullAudioBackend::CountOf(const std::string& clip) const {
    return static_cast<int>(
        std::count_if(_history.begin(), _history.end(), [&](const Played& p) { return p.clip == clip; }));
}
}  // namespace Engine
