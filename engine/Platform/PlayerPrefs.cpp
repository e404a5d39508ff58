/*
 * Keeps typed preferences in memory and mirrors them to a JSON file with one section per type.
 * Access first goes through Ensure, which loads the file when needed; a change marks the store
 * dirty and hooks Save to the end of the frame, to pausing and to quitting. Save writes the whole
 * map through AtomicFile and clears the mark once that succeeds.
 */
#include "engine/Platform/PlayerPrefs.h"

#include <cstdint>
#include <map>
#include <utility>
#include <system_error>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/Core/Log.h"
#include "engine/Core/Paths.h"
#include "engine/Core/SystemHook.h"
#include "engine/Platform/AtomicFile.h"
#include "engine/Data/Json.h"

namespace Engine {
namespace {
using Value = std::variant<float, int, std::string>;
// The position is the kind number that Load compares with: 0 for floats, 1 for ints, 2 for
// strings. Save uses the same names as literals, so the two must change together.
constexpr const char* Sections[] = {"floats", "ints", "strings"};

// The single in-memory copy, with the path it came from and the connections that save it. The map
// holds one value per key, whatever its type.
struct Store {
    std::map<std::string, Value> values;
    std::filesystem::path loadedFrom;
    bool loaded = false;
    bool dirty = false;
    SystemHook endOfFrame;
    Connection paused;
    Connection quitting;

    // Replaces everything in memory, unsaved changes included. It counts as loaded even when the
    // file is missing or unreadable, so that each access does not try the disk again.
    void Load() {
        values.clear();
        dirty = false;
        loaded = true;
        loadedFrom = PlayerPrefs::FilePath();
        auto text = AtomicFile::Read(loadedFrom);
        if (!text) return;
        Json json;
        if (!ParseJson(*text, json) || !json.is_object()) {
            // Kept aside for a look rather than overwritten by the next save.
            std::filesystem::path aside = loadedFrom;
            aside += ".bad";
            std::error_code error;
            std::filesystem::rename(loadedFrom, aside, error);
            Log::Error(loadedFrom.string() + ": not a preference file; moved to " + aside.string() +
                       ", starting with defaults");
            return;
        }
        for (auto& [section, entries] : json.items()) {
            // Stays -1 for a name that is not in Sections, and that section is skipped while the
            // others still load.
            int kind = -1;
            for (int i = 0; i < 3; ++i)
                if (section == Sections[i]) kind = i;
            if (kind < 0 || !entries.is_object()) {
                Log::Warning(loadedFrom.string() + ": unknown section '" + section + "' ignored");
                continue;
            }
            for (auto& [key, value] : entries.items()) {
                // The parser keeps non-negative integers as unsigned and negative ones as signed,
                // hence two range checks for ints: -5 passes the first, 7 the second, and
                // 3000000000 exceeds INT32_MAX and is dropped. Floats accept whole numbers too.
                bool fits = (kind == 0 && value.is_number()) ||
                            (kind == 1 && value.is_number_integer() && !value.is_number_unsigned() &&
                             std::in_range<int>(value.get<int64_t>())) ||
                            (kind == 1 && value.is_number_unsigned() && value.get<uint64_t>() <= INT32_MAX) ||
                            (kind == 2 && value.is_string());
                if (!fits) {
                    Log::Warning(loadedFrom.string() + ": " + section + ", key '" + key + "': wrong type, ignored");
                    continue;
                }
                // A key that appears in two sections keeps the value read last.
                if (kind == 0) values[key] = detail::NarrowToFloat(value.get<double>());
                if (kind == 1) values[key] = static_cast<int>(value.get<int64_t>());
                if (kind == 2) values[key] = value.get<std::string>();
            }
        }
    }

    void Ensure() {
        // A changed data folder gives a different path, and the preferences there are then loaded
        // in place of the current ones.
        if (!loaded || loadedFrom != PlayerPrefs::FilePath()) Load();
    }

    void Changed() {
        dirty = true;
        // Several changes in one frame share one write, since the first successful Save clears
        // dirty and later calls return early. Pausing and quitting save without waiting for the
        // end of a frame.
        if (endOfFrame.Ensure(Phase::EndOfFrame, [] { PlayerPrefs::Save(); })) {
            paused = PlayerLoop::ApplicationPaused().Add([](bool isPaused) {
                if (isPaused) PlayerPrefs::Save();
            });
            quitting = PlayerLoop::ApplicationQuitting().Add([] { PlayerPrefs::Save(); });
        }
    }

    template <class T>
    void Set(const std::string& key, T value) {
        Ensure();
        // Replaces an earlier value of another type as well.
        values[key] = std::move(value);
        Changed();
    }

    template <class T>
    T Get(const std::string& key, T fallback) {
        Ensure();
        auto it = values.find(key);
        if (it == values.end()) return fallback;
        // Types are not converted: a key set as int 3 and read as float gives the fallback.
        if (const T* v = std::get_if<T>(&it->second)) return *v;
        return fallback;
    }
};

Store& Prefs() {
    static Store store;
    return store;
}
}  // namespace

std::filesystem::path PlayerPrefs::FilePath() { return Paths::DataFolder() / "prefs.json"; }

void PlayerPrefs::SetFloat(const std::string& key, float value) { Prefs().Set(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Prefs().Get(key, defaultValue); }
void PlayerPrefs::SetInt(const std::string& key, int value) { Prefs().Set(key, value); }
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Prefs().Get(key, defaultValue); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Prefs().Set(key, value); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Prefs().Get(key, defaultValue);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    Prefs().Ensure();
    return Prefs().values.count(key) != 0;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Prefs().Ensure();
    // Deleting an absent key changes nothing and so causes no write.
    if (Prefs().values.erase(key) != 0) Prefs().Changed();
}

void PlayerPrefs::DeleteAll() {
    Prefs().Ensure();
    Prefs().values.clear();
    Prefs().Changed();
}

bool PlayerPrefs::Save() {
    Store& store = Prefs();
    // Nothing loaded or nothing changed counts as success, without touching the disk.
    if (!store.loaded || !store.dirty) return true;
    nlohmann::json json = nlohmann::json::object();
    // Sections are written even when empty, so after DeleteAll the file holds three empty objects.
    for (const char* section : Sections) json[section] = nlohmann::json::object();
    for (const auto& [key, value] : store.values) {
        if (auto* f = std::get_if<float>(&value)) json["floats"][key] = *f;
        if (auto* i = std::get_if<int>(&value)) json["ints"][key] = *i;
        if (auto* s = std::get_if<std::string>(&value)) json["strings"][key] = *s;
    }
    // Goes to the path the values came from, not to the current FilePath, so they cannot land in
    // another folder's file. On failure dirty stays set and a later Save tries again.
    if (!AtomicFile::Write(store.loadedFrom, json.dump(2))) return false;
    store.dirty = false;
    return true;
}

// Reads the file again even if it is already loaded, dropping unsaved changes.
void PlayerPrefs::Reload() { Prefs().Load(); }
}  // namespace Engine
