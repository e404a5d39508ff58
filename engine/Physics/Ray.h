#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace Engine {

// A half-line: origin plus a unit direction (normalised at construction; a zero direction stays zero).
struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};

    Ray() = default;
    Ray(const glm::vec3& from, const glm::vec3& dir) : origin(from), direction(Normalise(dir)) {}

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }

private:
    static glm::vec3 Normalise(const glm::vec3& v) {
        float length = glm::length(v);
        return length > 0 ? v / length : glm::vec3(0);
    }
};
}  // namespace Engine
