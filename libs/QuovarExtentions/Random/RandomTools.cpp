#include "libs/QuovarExtentions/Random/RandomTools.h"

#include <limits>

#include "engine/Core/Random.h"

namespace QuovarExtentions::Random {
glm::vec3 RandomTools::RandomVector3(const glm::vec3& min, const glm::vec3& max) {
    // Separate statements keep the draw order x, y, z (argument order is unspecified).
    float x = Engine::Random::Range(min.x, max.x);
    float y = Engine::Random::Range(min.y, max.y);
    float z = Engine::Random::Range(min.z, max.z);
    return {x, y, z};
}

int64_t RandomTools::DrawBelow(int64_t count) {
    if (count <= 0) return 0;
    if (count <= std::numeric_limits<int>::max()) return Engine::Random::Range(0, static_cast<int>(count));
    // Pools this large only come from weights grown over a long time; the same source serves them.
    return static_cast<int64_t>(Engine::Random::Source().NextBelow(static_cast<uint64_t>(count)));
}
}  // namespace QuovarExtentions::Random
