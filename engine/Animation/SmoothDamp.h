#pragma once

#include <limits>

#include <glm/glm.hpp>

namespace Engine {

// The critically damped ease-in/ease-out step toward a moving target: the velocity is carried between
// calls by the caller. Never overshoots the target; the offset to it is limited to maxSpeed * smoothTime.
float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                 float maxSpeed = std::numeric_limits<float>::infinity(), float deltaTime = -1);
glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float maxSpeed = std::numeric_limits<float>::infinity(), float deltaTime = -1);
}  // namespace Engine
