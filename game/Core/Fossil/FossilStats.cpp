/*
 * Adds the display texts, icon and prices of a fossil kind to what FossilData reads, and loads the
 * icon on demand.
 */
#include "game/Core/Fossil/FossilStats.h"

#include "engine/Data/Reflector.h"
#include "game/Core/Fossil/ArtFiles.h"

namespace Core::Fossil {

const std::shared_ptr<Engine::Sprite>& FossilStats::Icon() {
    if (!_iconRead) {
        // Set before the load, so an icon that fails to load stays null without another try.
        _iconRead = true;
        _iconSprite = ArtFiles::LoadSprite(icon, this);
    }
    return _iconSprite;
}

void FossilStats::Reflect(Engine::Reflector& r) {
    FossilData::Reflect(r);
    r("fossilRarity", fossilRarity);
    r("museumProfitPerHour", museumProfitPerHour);
    r("soldCost", soldCost);
    r("viewPrefab", viewPrefab);
    r("icon", icon);
    r("viewName", viewName);
    r("viewDescription", viewDescription);
}
}  // namespace Core::Fossil
