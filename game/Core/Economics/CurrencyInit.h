#pragma once

#include <string>

namespace Core::Economics {

// The start-up hook that initialises every currency asset, before the first scene loads.
class CurrencyInit {
public:
    static inline const std::string ResourcesPath = "";
    static void InitCurrency();
    // Registers the currency asset types for data files.
    static void RegisterTypes();
};
}  // namespace Core::Economics
