#pragma once

#include <string>

namespace Core::Fossil {

// The fossil of a saved item; an empty kind name means there is none.
struct FossilSave {
    std::string FossilStatsID;
    // -1 means full.
    float RemainingHealth = 0;

    FossilSave() = default;
    FossilSave(std::string fossilStatsID, float health) : FossilStatsID(std::move(fossilStatsID)), RemainingHealth(health) {}

    template <class V>
    void Reflect(V& v) {
        v("FossilStatsID", FossilStatsID);
        v("RemainingHealth", RemainingHealth);
    }
};
}  // namespace Core::Fossil
