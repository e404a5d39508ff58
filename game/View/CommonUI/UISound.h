#pragma once

#include <memory>
#include <string>

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace View::Common::UI {

// The shared voice of interface sounds: the source set in data, else the audio source of the scene
// object named `_soundMakerName` ("[UI SOUNDS]"). Playing sets its clip and restarts it, so a new click
// cuts the last one off. Without a source it warns once for its owner and stays silent. Owned by the
// component that plays through it.
class UISoundPlayer {
public:
    // Looks the sound maker up when no source is set (at the owner's wake, and again when playing finds
    // none, for a sound maker made later).
    void FindSource();
    void Play(const Engine::Component& owner);

    template <class V>
    void Reflect(V& v) {
        v("_clip", _clip)("_source", _source)("_soundMakerName", _soundMakerName);
    }

    // The clip's art path ("art/audio/sfx/ui_click.wav"), read on the first play.
    std::string _clip;
    Engine::Ref<Engine::AudioSource> _source;
    std::string _soundMakerName = "[UI SOUNDS]";

private:
    std::shared_ptr<Engine::AudioClip> _loaded;
    bool _clipRead = false;
    bool _warned = false;
};

// Plays its clip when Play is called from an editor event.
class UISound final : public Engine::Component {
public:
    void Play() { _player.Play(*this); }

    UISoundPlayer& Player() { return _player; }

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "UISound"; }

protected:
    void Awake() override { _player.FindSource(); }

private:
    UISoundPlayer _player;
};
}  // namespace View::Common::UI
