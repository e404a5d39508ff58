#pragma once

#include <cstdint>
#include <iterator>
#include <ranges>

#include <glm/vec3.hpp>

#include "engine/Core/Log.h"

namespace QuovarExtentions::Random {

// Uniform picks from arrays and sequences, on the engine's global random source.
class RandomTools {
public:
    // A uniform integer in [0, count); 0 for an empty array, which is no valid index: callers test the size.
    template <std::ranges::sized_range R>
    static int RandomIndex(const R& array) {
        return static_cast<int>(DrawBelow(static_cast<int64_t>(std::ranges::size(array))));
    }

    // A uniform element of an array or of any sequence that can be walked twice (it is counted first,
    // then walked again to the drawn index). An empty one has no element: an error is logged and a
    // default value returned.
    template <std::ranges::forward_range R>
    static std::ranges::range_value_t<R> RandomElement(R&& sequence) {
        int64_t count = static_cast<int64_t>(std::ranges::distance(sequence));
        if (count == 0) {
            Engine::Log::Error("RandomElement: the sequence is empty");
            return {};
        }
        return *std::ranges::next(std::ranges::begin(sequence), DrawBelow(count));
    }

    // x, y and z each a uniform float between the matching components, drawn in that order.
    static glm::vec3 RandomVector3(const glm::vec3& min, const glm::vec3& max);

    // A uniform integer in [0, count) from the global source; 0 when count is 0 or less.
    static int64_t DrawBelow(int64_t count);
};
}  // namespace QuovarExtentions::Random
