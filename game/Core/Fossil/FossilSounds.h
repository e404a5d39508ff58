#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Audio/AudioClip.h"
#include "engine/Data/ScriptableObject.h"

namespace Core::Fossil {

// The clips a fossil piece plays. Clips are shared; they stay valid while their holder lives.
class IFossilSounds {
public:
    virtual ~IFossilSounds() = default;
    virtual std::shared_ptr<Engine::AudioClip> Broken() = 0;
    virtual const std::vector<std::shared_ptr<Engine::AudioClip>>& Hits() = 0;
};

// A sound set asset under "FossilSounds/"; its clips are read on first use and kept.
class FossilSounds : public Engine::ScriptableObject, public IFossilSounds {
public:
    static constexpr std::string_view DefaultPath = "FossilSounds/Shell";

    std::shared_ptr<Engine::AudioClip> Broken() override;
    const std::vector<std::shared_ptr<Engine::AudioClip>>& Hits() override;

    void Reflect(Engine::Reflector& r) override;

private:
    void ReadClips();

    std::vector<std::string> _hits;
    std::string _broken;
    std::vector<std::shared_ptr<Engine::AudioClip>> _hitClips;
    std::shared_ptr<Engine::AudioClip> _brokenClip;
    bool _read = false;
};

class NullFossilSounds final : public IFossilSounds {
public:
    std::shared_ptr<Engine::AudioClip> Broken() override { return nullptr; }
    const std::vector<std::shared_ptr<Engine::AudioClip>>& Hits() override { return _none; }

private:
    std::vector<std::shared_ptr<Engine::AudioClip>> _none;
};
}  // namespace Core::Fossil
