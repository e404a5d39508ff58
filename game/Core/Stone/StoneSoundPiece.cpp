/*
 * Plays a fragment's sounds by listening to the health component on the same object. Init stores
 * the clips and subscribes; a health change then picks the first-hit clip or a random hit clip,
 * and a death picks the death clip. Each choice ends in Play, which loads through a shared cache.
 */
#include "game/Core/Stone/StoneSoundPiece.h"

#include <map>

#include "engine/Core/GameObject.h"
#include "engine/Core/Paths.h"
#include "engine/Core/Random.h"

namespace Core::Stone {
namespace {
// Clips are immutable and shared by every piece of every rock; each file is read once.
std::shared_ptr<const Engine::AudioClip> ClipAt(const std::string& path) {
    static std::map<std::string, std::shared_ptr<const Engine::AudioClip>, std::less<>> clips;
    auto it = clips.find(path);
    // The result is stored even when it is null, so a file that gave no clip is not tried again.
    if (it == clips.end()) it = clips.emplace(path, Engine::AudioClip::LoadWav(Engine::Paths::ContentFolder() / path)).first;
    return it->second;
}
}  // namespace

void StoneSoundPiece::Init(StoneSounds stoneSounds, Engine::AudioSource* audioSource) {
    _stoneSounds = std::move(stoneSounds);
    _audioSource = audioSource;
    // Dropping the old subscriptions first keeps a second Init from playing each sound twice.
    _hp.Clear();
    if (auto* hp = GetGameObject().GetComponent<Health::IHP>()) {
        _hp += hp->HealthChanged().Add([this](Health::IHP* sender, const Health::HealthData& data) { PlaySound(sender, data); });
        _hp += hp->Died().Add([this](Health::IHP*) { PlayDieSound(); });
    }
}

void StoneSoundPiece::PlayDieSound() { Play(_stoneSounds.pieceDie); }

void StoneSoundPiece::PlaySound(Health::IHP* hp, const Health::HealthData& data) {
    // Full health before the change marks the first hit, also after a heal to the maximum. A later
    // hit that leaves 0 health is silent here, because Died plays its own clip.
    if (data.HealthBefore() == hp->MaxValue())
        Play(_stoneSounds.firstHit);
    else if (hp->Value() != 0 && !_stoneSounds.hits.empty())
        Play(_stoneSounds.hits[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(_stoneSounds.hits.size())))]);
}

void StoneSoundPiece::Play(const std::string& clip) {
    if (clip.empty()) return;
    _lastPlayed = clip;
    Engine::AudioSource* source = _audioSource.Get();
    if (source == nullptr) return;
    if (auto loaded = ClipAt(clip)) source->PlayOneShot(loaded);
}
}  // namespace Core::Stone
