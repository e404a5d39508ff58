#pragma once

#include "game/Core/Fossil/FossilStats.h"

namespace View::Fossil {

// A label of the fossil info panel: Init once, then UpdateLabel for each fossil kind shown.
class IFossilStatsLabel {
public:
    virtual ~IFossilStatsLabel() = default;
    virtual void Init() = 0;
    virtual void UpdateLabel(Core::Fossil::FossilStats& stats) = 0;
};
}  // namespace View::Fossil
