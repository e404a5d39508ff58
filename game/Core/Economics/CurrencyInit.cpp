/*
 * Binds the currency type names used in data to their classes, then loads all currency assets at
 * start-up and runs Init on each, checking on the way that no two share a save key.
 */
#include "game/Core/Economics/CurrencyInit.h"

#include <map>

#include "engine/Core/Log.h"
#include "engine/Data/Resources.h"
#include "engine/Data/TypeRegistry.h"
#include "game/Core/Economics/Currency.h"
#include "game/Core/Economics/LocationCurrency.h"

namespace Core::Economics {

void CurrencyInit::RegisterTypes() {
    Engine::TypeRegistry::Asset<Currency>("Currency");
    Engine::TypeRegistry::Asset<SoftCurrency>("SoftCurrency");
    Engine::TypeRegistry::Asset<SolidCurrency>("SolidCurrency");
    Engine::TypeRegistry::Asset<LocationCurrency>("LocationCurrency");
}

void CurrencyInit::InitCurrency() {
    // Save key to the path of the first asset that used it. emplace leaves an existing entry
    // alone, so a third asset with the key is also reported against the first.
    std::map<std::string, std::string> kinds;
    for (Currency* currency : Engine::Resources::LoadAll<Currency>(ResourcesPath)) {
        // The key depends on the kind only, so a second asset of a kind would overwrite the first's money.
        auto [it, fresh] = kinds.emplace(currency->SAVE_KEY(), currency->ResourcePath());
        if (!fresh)
            Engine::Log::Error("Currency assets " + it->second + " and " + currency->ResourcePath() +
                                   " share the save key " + currency->SAVE_KEY(),
                               currency);
        // The clash is only logged: a duplicate is still initialised, from the same record.
        currency->Init();
    }
}
}  // namespace Core::Economics
