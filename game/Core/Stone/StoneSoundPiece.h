#pragma once

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Core/Health/IHP.h"
#include "game/Core/Stone/StoneMesh.h"

namespace Core::Stone {

// The sounds of one fragment, played once each on the rock's audio source: the first hit on a whole
// piece, a random hit after that, and the death.
class StoneSoundPiece final : public Engine::Component {
public:
    void Init(StoneSounds stoneSounds, Engine::AudioSource* audioSource);
    // The clip played last, for views and tests; empty before any.
    const std::string& LastPlayed() const { return _lastPlayed; }
    std::string_view TypeName() const override { return "StoneSoundPiece"; }

private:
    void PlaySound(Health::IHP* hp, const Health::HealthData& data);
    void PlayDieSound();
    void Play(const std::string& clip);

    Engine::Ref<Engine::AudioSource> _audioSource;
    StoneSounds _stoneSounds;
    Engine::ConnectionList _hp;
    std::string _lastPlayed;
};
}  // namespace Core::Stone
