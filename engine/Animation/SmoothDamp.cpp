/*
 * Eases a float or a vector toward a target like a damped spring. Both overloads resolve the time
 * step, limit the offset, advance position and velocity by one shared decay factor, then stop on
 * the target if the step passed it. The caller owns the velocity, so nothing is stored here.
 */
#include "engine/Animation/SmoothDamp.h"

#include <algorithm>

#include "engine/Core/Time.h"

namespace Engine {
namespace {
// A negative step means "this frame's scaled delta".
float Step(float deltaTime) { return deltaTime < 0 ? Time::DeltaTime() : deltaTime; }

// Approximates exp(-x): x = 1 gives 1 / 2.715 = 0.368. For x >= 0 it stays positive and at most 1.
float Decay(float omega, float dt) {
    float x = omega * dt;
    return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}
}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    float dt = Step(deltaTime);
    // Nothing moves on a paused frame, and the velocity survives it; dt is also a divisor below.
    if (dt <= 0) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float decay = Decay(omega, dt);
    float maxChange = maxSpeed * smoothTime;
    float change = std::clamp(current - target, -maxChange, maxChange);
    float limitedTarget = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = limitedTarget + (change + temp) * decay;
    // Past the target: stop on it.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = (output - target) / dt;
    }
    return output;
}

glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float maxSpeed, float deltaTime) {
    float dt = Step(deltaTime);
    if (dt <= 0) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float decay = Decay(omega, dt);
    float maxChange = maxSpeed * smoothTime;
    glm::vec3 change = current - target;
    float length = glm::length(change);
    if (length > maxChange && length > 0) change *= maxChange / length;
    glm::vec3 limitedTarget = current - change;
    glm::vec3 temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    glm::vec3 output = limitedTarget + (change + temp) * decay;
    // A positive dot product means output lies beyond target as seen from current.
    if (glm::dot(target - current, output - target) > 0) {
        output = target;
        velocity = glm::vec3(0);
    }
    return output;
}
}  // namespace Engine
