#pragma once

#include <string>

#include "engine/Animation/Animator.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "libs/QuovarExtentions/Range.h"

namespace View::Trash {

// Pokes an animator's trigger at random intervals of scaled time drawn from `_time`. There is one wait
// at a time: starting again replaces the running wait with a fresh one, and stopping ends it at once.
// The wait pauses while the object is switched off.
class AnimationTimer final : public Engine::Component {
public:
    bool IsPlaying() const { return _isPlaying; }
    void SetIsPlaying(bool value);
    // Seconds until the next poke; negative when none is due.
    float TimeLeft() const { return _animationTimer; }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "AnimationTimer"; }

protected:
    void Awake() override;
    void Update() override;

private:
    QuovarExtentions::Range _time{5, 10};
    Engine::Ref<Engine::Animator> _animator;
    std::string _triggerParametrName = "Ping pong";
    bool _isPlaying = true;
    // The running wait's time left, or -1 for none.
    float _animationTimer = -1;
};
}  // namespace View::Trash
