/*
 * Makes the types of four libraries known in one call, running their registration functions one
 * after another in a fixed order.
 */
#include "tests/tools/DataLint/RegisterAll.h"

#include "game/Core/Economics/CurrencyInit.h"
#include "game/Core/RegisterTypes.h"
#include "libs/MemorySaveSystem/MemorySettings.h"
#include "libs/QuovarExtentions/RegisterTypes.h"

namespace DataLint {
void RegisterAll() {
    MemorySaveSystem::MemorySettings::RegisterTypes();
    QuovarExtentions::RegisterTypes();
    Core::RegisterTypes();
    Core::Economics::CurrencyInit::RegisterTypes();
}
}  // namespace DataLint
