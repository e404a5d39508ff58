#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Platform/StringTable.h"

namespace Engine {

// The current locale and the string tables. The locale chosen by the player is kept in the preference
// store ("SelectedLocale"); without one the system's language is used when the game has it, else "en".
// Tables load on first use and stay cached. Main thread only.
class LocalizationSettings {
public:
    static constexpr const char* PREF_KEY = "SelectedLocale";
    static constexpr const char* FALLBACK_LOCALE = "en";

    // The locales found under data/localization (sorted), or "en" and "ru" when none are.
    static const std::vector<std::string>& AvailableLocales();
    static const std::string& SelectedLocale();
    // Switches and remembers the locale, then raises SelectedLocaleChanged; an unknown code is refused.
    static bool SetSelectedLocale(const std::string& code);
    static Event<const std::string&>& SelectedLocaleChanged();

    // The table in the current locale (an empty table, logged, when its file is missing).
    static const StringTable& GetTable(const std::string& table);
    static const StringTable& GetTable(const std::string& table, const std::string& locale);
    // The text, or none when the key is missing.
    static std::optional<std::string> GetString(const std::string& table, const std::string& key);

    // The system's language code from LC_ALL, LC_MESSAGES or LANG ("ru_RU.UTF-8" gives "ru").
    static std::string SystemLanguage();
    // Forgets the locale and the cached tables (tests, a new content folder).
    static void Reset();
};
}  // namespace Engine
