/*
 * Every draw here, ToString included, advances the engine's shared random source.
 */
#include "libs/QuovarExtentions/Range.h"

#include <fmt/format.h>

#include "engine/Core/Random.h"

namespace QuovarExtentions {
float Range::RandomValue() const { return Engine::Random::Range(Min, Max); }

int Range::RandomIntValue() const {
    // The integer draw excludes its upper bound, hence the + 1: 1.9 to 3.7 gives 1, 2 or 3.
    return Engine::Random::Range(static_cast<int>(Min), static_cast<int>(Max) + 1);
}

std::string Range::ToString() const { return fmt::format("{}", RandomValue()); }
}  // namespace QuovarExtentions
