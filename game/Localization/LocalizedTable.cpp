/*
 * Finds texts by key in one named string table and falls back to the key itself, so a view has
 * something to show.
 */
#include "game/Localization/LocalizedTable.h"

#include "engine/Core/Log.h"
#include "engine/Data/Reflector.h"
#include "engine/Platform/LocalizationSettings.h"

namespace Korvath::Localization {
void LocalizedTable::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("_localizedStringTable", _localizedStringTable);
}

void LocalizedTable::Awake() {
    // The returned table is ignored; the call is made so that loading happens before the first
    // lookup.
    if (!_localizedStringTable.empty()) Engine::LocalizationSettings::GetTable(_localizedStringTable);
}

std::string LocalizedTable::GetString(const std::string& key) const {
    if (!_localizedStringTable.empty())
        if (auto text = Engine::LocalizationSettings::GetString(_localizedStringTable, key)) return *text;
    Engine::Log::Warning("Could not find key! " + key, this);
    return key;
}
}  // namespace Korvath::Localization
