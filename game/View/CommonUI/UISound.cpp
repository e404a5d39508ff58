/*
 * Plays interface sounds through an audio source that several players may share, loading the clip
 * on first use and looking the source up by name when none is set.
 */
#include "game/View/CommonUI/UISound.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Data/Reflector.h"
#include "game/Core/Fossil/ArtFiles.h"

namespace View::Common::UI {
void UISoundPlayer::FindSource() {
    if (_source) return;
    if (Engine::GameObject* maker = Engine::World::Find(_soundMakerName))
        if (auto* source = maker->GetComponent<Engine::AudioSource>())
            _source = Engine::Ref<Engine::AudioSource>(source);
}

void UISoundPlayer::Play(const Engine::Component& owner) {
    if (!_clipRead) {
        // Set before the load, so a clip that could not be read is not tried again on every play.
        _clipRead = true;
        _loaded = Core::Fossil::ArtFiles::LoadClip(_clip, &owner);
    }
    FindSource();
    Engine::AudioSource* source = _source.Get();
    if (source == nullptr) {
        if (!_warned)
            Engine::Log::Warning(owner.GetGameObject().GetName() +
                                     " has no audio source for its sound: no object named " +
                                     _soundMakerName + " with an AudioSource",
                                 &owner);
        _warned = true;
        return;
    }
    // Set on every play, because another player may have put its own clip on the shared source.
    source->clip = _loaded;
    source->Play();
}

void UISound::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    _player.Reflect(reflector);
}
}  // namespace View::Common::UI
