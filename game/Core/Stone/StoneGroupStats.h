#pragma once

#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Data/Reflector.h"
#include "engine/Data/ScriptableObject.h"
#include "game/Core/Stone/StonePieceStats.h"

namespace Core::Stone {

// The fragment kinds a stone kind is made of and its health multiple per stone level. The fracture
// settings are the shared stone settings for every group, so the group keeps none of its own.
class StoneGroupStats final : public Engine::ScriptableObject {
public:
    std::vector<StonePieceStats*> PieceStats() const {
        std::vector<StonePieceStats*> stats;
        for (const auto& s : pieceStats)
            if (s) stats.push_back(s.Get());
        return stats;
    }
    float BaseHealth() const { return baseHealth; }

    void Reflect(Engine::Reflector& r) override {
        ScriptableObject::Reflect(r);
        r("pieceStats", pieceStats);
        r("baseHealth", baseHealth);
    }
    std::string_view TypeName() const override { return "StoneGroupStats"; }

private:
    std::vector<Engine::Ref<StonePieceStats>> pieceStats;
    float baseHealth = 1.5f;
};
}  // namespace Core::Stone
