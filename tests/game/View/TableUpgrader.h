#pragma once

#include <vector>

#include "game/Core/Economics/Upgrader.h"

namespace ViewTest {

// A level upgrader over a cost table, as the idle systems' are: the price is costs[level - 1], the
// maximum is reached at level == costs.size() - 1.
class TableUpgrader final : public Core::Economics::Upgrader {
public:
    std::vector<float> costs{100, 250, 0};
    int level = 1;

    float Cost() const override { return costs[static_cast<size_t>(level - 1)]; }
    bool IsMaxUpgrade() const override { return level >= static_cast<int>(costs.size()) - 1; }

protected:
    void PerformUpgrade() override { ++level; }
};
}  // namespace ViewTest
