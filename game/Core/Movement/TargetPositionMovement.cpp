/*
 * Coroutines that carry a transform to a goal at constant speed, in a fixed time or in one jump.
 * The speed and time versions with a scale start a separate tween, then await the plain version
 * for the movement itself. Those plain loops look up the target and the goal again each frame,
 * since either may change between resumes.
 */
#include "game/Core/Movement/TargetPositionMovement.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <utility>

#include "engine/Animation/Tween.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"

namespace Korvath::Movement {
namespace {
// Compared with a squared distance, so it stands for 0.00001 world units.
constexpr float SAME_PLACE = 1e-10f;

float SquaredDistance(glm::vec3 a, glm::vec3 b) {
    glm::vec3 d = a - b;
    return glm::dot(d, d);
}

glm::vec3 MoveTowards(glm::vec3 from, glm::vec3 to, float maxStep) {
    glm::vec3 d = to - from;
    float length = glm::length(d);
    // A step that would reach or pass the goal returns the goal itself, so the caller's loop can
    // end: with 0.3 left and a step of 0.5, the result is exactly the goal.
    if (length <= maxStep || length == 0.0f) return to;
    return from + d / length * maxStep;
}

// Linear, as the flight itself, so the object grows evenly on its way.
void ScaleAlong(Engine::Transform& target, glm::vec3 scale, float duration) {
    Engine::Tween::Scale(target, scale, duration).SetEase(Engine::Ease::Linear);
}
}  // namespace

Engine::Task SpeedMovement::MoveObject(Engine::Transform& target, Goal goal, glm::vec3 neededScale) {
    float distance = glm::length(target.GetPosition() - goal());
    // Three units at speed 2 give a tween of 1.5 seconds. The test avoids dividing by a zero
    // speed.
    ScaleAlong(target, neededScale, _speed > 0 ? distance / _speed : 0.0f);
    co_await MoveObject(target, std::move(goal));
}

Engine::Task SpeedMovement::MoveObject(Engine::Transform& target, Goal goal) {
    Engine::Ref<Engine::Transform> followed(&target);
    while (Engine::Transform* t = followed.Get()) {
        glm::vec3 place = goal();
        if (SquaredDistance(t->GetPosition(), place) < SAME_PLACE) break;
        t->SetPosition(MoveTowards(t->GetPosition(), place, _speed * Engine::Time::DeltaTime()));
        co_await Engine::NextFrame();
    }
}

Engine::Task TimeMovement::MoveObject(Engine::Transform& target, Goal goal, glm::vec3 neededScale) {
    ScaleAlong(target, neededScale, duration);
    co_await MoveObject(target, std::move(goal));
}

Engine::Task TimeMovement::MoveObject(Engine::Transform& target, Goal goal) {
    Engine::Ref<Engine::Transform> followed(&target);
    glm::vec3 start = target.GetPosition();
    float elapsed = 0;
    while (elapsed < duration) {
        Engine::Transform* t = followed.Get();
        if (t == nullptr) co_return;
        float progress = std::clamp(elapsed / duration, 0.0f, 1.0f);
        // The start is fixed but the goal is read anew, so a moving goal bends the path. With a
        // duration of 0.5 and 0.125 elapsed, a quarter of the way is covered.
        t->SetPosition(start + (goal() - start) * progress);
        elapsed += Engine::Time::DeltaTime();
        co_await Engine::NextFrame();
    }
    // The loop's last position falls short of the goal, and a duration of zero skips the loop, so
    // the final placing happens here.
    if (Engine::Transform* t = followed.Get()) t->SetPosition(goal());
}

Engine::Task InstantMovement::MoveObject(Engine::Transform& target, Goal goal, glm::vec3) {
    co_await MoveObject(target, std::move(goal));
}

Engine::Task InstantMovement::MoveObject(Engine::Transform& target, Goal goal) {
    target.SetPosition(goal());
    co_await Engine::NextFrame();
}
}  // namespace Korvath::Movement
