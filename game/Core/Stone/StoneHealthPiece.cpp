/*
 * Works out a fragment's maximum health from its kind and level and passes it to the MonoHealth on
 * the same object. HealthImplementation finds or adds that component on first use, so health can
 * be asked for before Init.
 */
#include "game/Core/Stone/StoneHealthPiece.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"

namespace Core::Stone {

Health::MonoHealth& StoneHealthPiece::HealthImplementation() {
    if (!_healthImplementation) {
        Health::MonoHealth* found = GetGameObject().GetComponent<Health::MonoHealth>();
        if (found == nullptr) found = &GetGameObject().AddComponent<Health::MonoHealth>();
        _healthImplementation = found;
    }
    return *_healthImplementation;
}

float StoneHealthPiece::Maximum(const StonePieceStats& stats, const StoneLevel& level) {
    const std::vector<float>& table = stats.MaxBaseHealth();
    if (table.empty()) return 0;
    // Levels count from 1. With a table of 10, 20, 30 and a multiple of 1.5, level 2 reads index 1
    // and gives 30; level 5 falls outside, takes the last entry and gives 45.
    int index = level.Level() - 1;
    float entry = index < 0 || index >= static_cast<int>(table.size()) ? table.back()
                                                                       : table[static_cast<size_t>(index)];
    return entry * level.HealthMultiple();
}

void StoneHealthPiece::Init(const StonePieceStats& stats, const StoneLevel& level, float hp) {
    _level.emplace(level);
    _fragility = stats.Fragility();
    const std::vector<float>& table = stats.MaxBaseHealth();
    int index = level.Level() - 1;
    if (table.empty())
        Engine::Log::Error("The piece kind " + stats.GetName() + " has no health table", this);
    else if (index < 0 || index >= static_cast<int>(table.size()))
        Engine::Log::Error(
            "The wrong stone level was passed! " +
                fmt::format("The {0} has only {1} elements, ", "StonePieceStats", table.size()) +
                fmt::format("while {0} was given.", index),
            this);
    float maximum = Maximum(stats, level);
    // The -1 marker is passed on untouched; a saved 50 against a maximum of 30 becomes 30.
    HealthImplementation().Init(maximum, hp == -1.0f ? -1.0f : std::min(hp, maximum));
}
}  // namespace Core::Stone
