/*
 * Fills a localized label with an ability's price when it is enabled.
 */
#include "game/View/Abilities/RockAbilityPrice.h"

#include "engine/Data/Reflector.h"

namespace View::Abilities {

void RockAbilityPrice::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("label", label)("stats", stats)("localizeEvent", localizeStringEvent);
}

void RockAbilityPrice::OnEnable() {
    LocalizedStringLabel::OnEnable();
    // Read once per enable: stats set later show only after the next one.
    if (Core::Abilities::RockAbilityStats* price = stats.Get()) SetArguments({price->AmountToUse()});
}
}  // namespace View::Abilities
