/*
 * Holds a sound set's clip paths and loads them all together the first time either getter is
 * called.
 */
#include "game/Core/Fossil/FossilSounds.h"

#include "engine/Data/Reflector.h"
#include "game/Core/Fossil/ArtFiles.h"

namespace Core::Fossil {

void FossilSounds::ReadClips() {
    if (_read) return;
    _read = true;
    // Clips that fail to load are left out, so the list can be shorter than its paths or even
    // empty.
    for (const std::string& path : _hits)
        if (auto clip = ArtFiles::LoadClip(path, this)) _hitClips.push_back(std::move(clip));
    _brokenClip = ArtFiles::LoadClip(_broken, this);
}

std::shared_ptr<Engine::AudioClip> FossilSounds::Broken() {
    ReadClips();
    return _brokenClip;
}

const std::vector<std::shared_ptr<Engine::AudioClip>>& FossilSounds::Hits() {
    ReadClips();
    return _hitClips;
}

void FossilSounds::Reflect(Engine::Reflector& r) {
    ScriptableObject::Reflect(r);
    r("_hits", _hits);
    r("_broken", _broken);
}
}  // namespace Core::Fossil
