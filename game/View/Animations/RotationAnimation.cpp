/*
 * Two idle animations over the base's pictures: one swings by starting a new sequence as each
 * ends, the other loops a single sequence. Each holds one sequence and kills it before building
 * another.
 */
#include "game/View/Animations/RotationAnimation.h"

#include "engine/Data/Reflector.h"

namespace View::Animations {
void RotationAnimation::Reflect(Engine::Reflector& r) {
    IdleAnimationTimer::Reflect(r);
    r("_time", _time)("_angle", _angle);
}

void RotationAnimation::Swing(float angle, bool right) {
    _seq.Kill();
    _seq = Engine::Sequence::Create();
    for (Engine::Transform* picture : Pictures())
        _seq.Insert(0, Engine::Tween::Rotate(*picture, {0, 0, angle}, _time));
    // `right` tells which way this swing went, so its end starts the opposite one.
    _seq.SetTarget(*this).OnComplete([this, right] { right ? SwingLeft() : SwingRight(); });
}

void VibrationAnimation::Reflect(Engine::Reflector& r) {
    IdleAnimationTimer::Reflect(r);
    r("_duration", _duration);
}

void VibrationAnimation::StartAnimation() {
    _seq.Kill();
    std::vector<Engine::Transform*> pictures = Pictures();
    const size_t n = pictures.size();
    const float d = _duration;
    auto pulse = [d](Engine::Transform& picture) {
        return Engine::Sequence::Create()
            .Append(Engine::Tween::Scale(picture, 1.1f, d))
            .Append(Engine::Tween::Scale(picture, 1.0f, d));
    };
    _seq = Engine::Sequence::Create();
    // With three pictures and d = 0.3, the pairs are 2 and 0 at 0 s, 1 and 1 at 0.6 s, 0 and 2 at
    // 1.2 s.
    for (size_t j = 0; j < n; ++j) {
        float at = static_cast<float>(j) * 2 * d;
        _seq.Insert(at, pulse(*pictures[n - 1 - j]));
        _seq.Insert(at, pulse(*pictures[j]));
    }
    _seq.SetLoops(-1, Engine::LoopType::Restart).SetTarget(*this);
}

void VibrationAnimation::StopAnimation() {
    _seq.Kill();
    for (Engine::Transform* picture : Pictures()) picture->SetLocalScale(glm::vec3(1));
}
}  // namespace View::Animations
