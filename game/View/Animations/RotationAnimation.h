#pragma once

#include "engine/Animation/Tween.h"
#include "game/View/Rock/IdleAnimationTimer.h"

namespace View::Animations {

// The wiggle: every picture swings to -`_angle` degrees about z over `_time` seconds, then to +`_angle`,
// and so on. A stop leaves the pictures at the angle they reached.
class RotationAnimation final : public Rock::IdleAnimationTimer {
public:
    void StartAnimation() override { SwingRight(); }
    void StopAnimation() override { _seq.Kill(); }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "RotationAnimation"; }

private:
    void SwingRight() { Swing(-_angle, true); }
    void SwingLeft() { Swing(_angle, false); }
    void Swing(float angle, bool right);

    float _time = 3;
    float _angle = 1.5f;
    Engine::Sequence _seq;
};

// The pulse wave: each picture grows to 1.1 and back over 2 x `_duration`, starting from both ends of the
// row and meeting in the middle, then running back out; the wave repeats. A stop sets every scale to 1.
class VibrationAnimation final : public Rock::IdleAnimationTimer {
public:
    void StartAnimation() override;
    void StopAnimation() override;

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "VibrationAnimation"; }

private:
    float _duration = 0.3f;
    Engine::Sequence _seq;
};
}  // namespace View::Animations
