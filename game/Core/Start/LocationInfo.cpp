/*
 * Sorts a location's rocks by their runtime type, testing for SedimentaryRock first; a null
 * pointer or a rock of neither type lands in no list.
 */
#include "game/Core/Start/LocationInfo.h"

namespace Korvath::Vastrel::Start {

void LocationInfo::Init(const std::vector<::Core::CompleteRock::IRock*>& rocks) {
    for (::Core::CompleteRock::IRock* rock : rocks) {
        if (auto* withFossil = dynamic_cast<::Core::CompleteRock::SedimentaryRock*>(rock))
            sedimentaryRocks.emplace_back(withFossil);
        else if (auto* empty = dynamic_cast<::Core::CompleteRock::EmptyRock*>(rock))
            emptyRocks.emplace_back(empty);
    }
}
}  // namespace Korvath::Vastrel::Start
