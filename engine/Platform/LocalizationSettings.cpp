/*
 * Keeps the locale list, the selected locale and the loaded string tables in one process-wide
 * state, each filled on first request. Selecting a locale stores it in PlayerPrefs and raises the
 * change event, through which localized strings refresh. Text lookups go from GetString through
 * GetTable to the cached table of the selected locale.
 */
#include "engine/Platform/LocalizationSettings.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "engine/Core/Log.h"
#include "engine/Core/Paths.h"
#include "engine/Platform/PlayerPrefs.h"

namespace Engine {
namespace {
struct State {
    std::vector<std::string> locales;
    std::string selected;
    std::map<std::string, StringTable> tables;  // by "<locale>/<table>"
    Event<const std::string&> changed;
};

State& Settings() {
    static State state;
    return state;
}
}  // namespace

const std::vector<std::string>& LocalizationSettings::AvailableLocales() {
    State& s = Settings();
    // An empty list means not scanned yet. The error-code overloads make a missing folder end the
    // loop without throwing, and the default pair then fills the list.
    if (s.locales.empty()) {
        std::error_code error;
        std::filesystem::path root = Paths::ContentFolder() / "localization";
        for (std::filesystem::directory_iterator it(root, error), end; !error && it != end; it.increment(error))
            if (it->is_directory()) s.locales.push_back(it->path().filename().string());
        if (s.locales.empty()) s.locales = {"en", "ru"};
        std::sort(s.locales.begin(), s.locales.end());
    }
    return s.locales;
}

std::string LocalizationSettings::SystemLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset and the next is tried, whereas "C" in an earlier one
        // ends the search with no language.
        if (value == nullptr || *value == '\0') continue;
        std::string code(value);
        // Drops region, encoding and modifier: "en_US.UTF-8" becomes "en" and "sr@latin" becomes
        // "sr". A hyphen is not a cut point, so "pt-BR" becomes "pt-br".
        code = code.substr(0, code.find_first_of("_.@"));
        std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
        // "C" and "POSIX" name no language.
        if (code == "c" || code == "posix") return {};
        return code;
    }
    return {};
}

const std::string& LocalizationSettings::SelectedLocale() {
    State& s = Settings();
    // Resolved once and then kept. A stored code that is no longer among the locales is passed
    // over, and the fallback is used without being checked against the list.
    if (s.selected.empty()) {
        const auto& locales = AvailableLocales();
        auto known = [&](const std::string& code) {
            return std::find(locales.begin(), locales.end(), code) != locales.end();
        };
        std::string stored = PlayerPrefs::GetString(PREF_KEY);
        std::string system = SystemLanguage();
        if (known(stored))
            s.selected = stored;
        else if (known(system))
            s.selected = system;
        else
            s.selected = FALLBACK_LOCALE;
    }
    return s.selected;
}

bool LocalizationSettings::SetSelectedLocale(const std::string& code) {
    const auto& locales = AvailableLocales();
    if (std::find(locales.begin(), locales.end(), code) == locales.end()) {
        Log::Warning("Unknown locale '" + code + "'");
        return false;
    }
    // Stored before the comparison, so choosing the locale that is already active, perhaps by
    // system language, is remembered too.
    PlayerPrefs::SetString(PREF_KEY, code);
    if (SelectedLocale() == code) return true;
    Settings().selected = code;
    // Raised after the selection is updated, so that handlers looking up text get the new locale.
    Settings().changed.Raise(code);
    return true;
}

Event<const std::string&>& LocalizationSettings::SelectedLocaleChanged() { return Settings().changed; }

const StringTable& LocalizationSettings::GetTable(const std::string& table) {
    return GetTable(table, SelectedLocale());
}

const StringTable& LocalizationSettings::GetTable(const std::string& table, const std::string& locale) {
    State& s = Settings();
    std::string id = locale + "/" + table;
    auto it = s.tables.find(id);
    if (it == s.tables.end()) {
        std::filesystem::path path = Paths::ContentFolder() / "localization" / locale / (table + ".json");
        // Whatever Load returns is cached, so a missing file is not looked for again until Reset.
        // Map entries do not move when others are added, so returned references last until Reset
        // clears them.
        it = s.tables.emplace(id, StringTable::Load(path, table, locale)).first;
    }
    return it->second;
}

std::optional<std::string> LocalizationSettings::GetString(const std::string& table, const std::string& key) {
    const std::string* text = GetTable(table).Find(key);
    if (text == nullptr) return std::nullopt;
    return *text;
}

// The change event is neither cleared nor raised: subscribers stay connected but hear nothing. The
// stored preference also stays and is read again on the next selection.
void LocalizationSettings::Reset() {
    State& s = Settings();
    s.locales.clear();
    s.selected.clear();
    s.tables.clear();
}
}  // namespace Engine
