/*
 * Keeps records as key and text pairs in one process-wide store and moves them to and from a save
 * file with a backup. Reading tries the save file, then the backup, and replaces the store only
 * after a successful parse. Writing runs the before-save actions first, then serialises the store
 * and swaps the file in. Beside the store, RunState remembers which records failed to read, which
 * keys were reported and whether this run has written, and Replace, the reads and the backup step
 * depend on it.
 */
#include "libs/MemorySaveSystem/Memory.h"

#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <system_error>

#include "engine/Core/Log.h"
#include "engine/Core/Paths.h"
#include "engine/Data/Json.h"
#include "libs/MemorySaveSystem/MemorySettings.h"
#include "libs/MemorySaveSystem/SaveFile.h"
#include "libs/MemorySaveSystem/StoreText.h"

namespace MemorySaveSystem {
namespace fs = std::filesystem;
using Store = QuovarExtentions::QuovarDictionarity<std::string, std::string>;

namespace {
// Made at the first call, so code running in another file's static initialiser already finds a
// working store.
Store& Saves() {
    static Store saves;
    return saves;
}

Memory::ActionId& NextActionId() {
    // Starts at 1 because RemoveKey takes id 0 as the mark of an entry known by its key.
    static Memory::ActionId next = 1;
    return next;
}

const std::string& Prefix() {
    return Memory::MESSAGE_PREFFIX;
}

// True for a text of no characters as well. The cast matters: isspace is undefined for negative
// char values.
bool IsBlank(const std::string& text) {
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

// Appends the text as a JSON string; runs of plain characters are copied whole.
void AppendQuoted(std::string& out, const std::string& text) {
    static const char* hex = "0123456789abcdef";
    out += '"';
    const char* data = text.data();
    const size_t size = text.size();
    size_t run = 0;
    for (size_t i = 0; i < size; ++i) {
        auto u = static_cast<unsigned char>(data[i]);
        // Bytes from 0x80 up count as plain, so UTF-8 sequences are copied unescaped.
        if (u >= 0x20 && u != '"' && u != '\\') continue;
        // For ab"c the quote at index 2 flushes "ab" and sets `run` to 3; the append after the
        // loop then adds "c".
        out.append(data + run, i - run);
        run = i + 1;
        switch (u) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                out += "\\u00";
                out += hex[u >> 4];
                out += hex[u & 15];
        }
    }
    out.append(data + run, size - run);
    out += '"';
}

// Keys whose record did not read: their text stays as it stood while the owner stores only what it
// made from the default.
struct Hold {
    // Compared as text in Replace, so it must be written the same way as the owner's own records.
    std::string defaultText;
    // Unset until the first store after the failed read; Replace then treats the same text as a
    // repeat.
    std::optional<std::string> firstStored;
};

// `holds` follows the records and is emptied when the store is cleared or read anew, while
// `reported` stays, so a message is not repeated after another read. std::less<> allows lookups by
// string_view.
struct RunState {
    std::map<std::string, Hold, std::less<>> holds;
    std::set<std::string, std::less<>> reported;
    // Set by the first write: from then on save.json is this run's own, never a backup.
    bool wrote = false;
};

RunState& RunOf() {
    static RunState state;
    return state;
}

// Reads one file into the store; false with the reason when it is missing, empty or unreadable.
bool ReadInto(const fs::path& path, std::string* reason, bool* blank) {
    std::string error;
    auto text = SaveFile::ReadText(path, &error);
    *blank = false;
    if (!text) {
        *reason = "cannot be read (" + error + ")";
        return false;
    }
    // Reported apart from other failures, because ReadFromFile accepts a blank save file when
    // there is no backup.
    if (IsBlank(*text)) {
        *blank = true;
        *reason = "is empty";
        return false;
    }
    StoreText parsed;
    if (!parsed.Parse(*text, &error)) {
        *reason = "does not parse (" + error + ")";
        return false;
    }
    // Frees the raw text before the entries are moved on, so a large save is not held twice for
    // longer than needed.
    text.reset();
    for (const std::string& problem : parsed.problems)
        Engine::Log::Error(Prefix() + " " + path.filename().string() + ": " + problem +
                           "; that entry is dropped");
    // Filled aside and moved in at the end; the failures above return before the current store is
    // touched.
    Store store;
    for (auto& [key, value] : parsed.entries) store.Add(std::move(key), std::move(value));
    Saves() = std::move(store);
    // The holds described records of the store just replaced.
    RunOf().holds.clear();
    return true;
}

// The file must always read back: a key or text that is not UTF-8 never reaches it.
bool Storable(const std::string& key, const std::string& text) {
    if (IsValidUtf8(key) && IsValidUtf8(text)) return true;
    Engine::Log::Error(Prefix() + " A record whose key or text is not UTF-8 is not stored (key " +
                       Engine::DumpJson(Engine::Json(key)) + ")");
    return false;
}

// The file just read whole becomes the backup, unless this run has written save.json itself.
void KeepAsBackup(const fs::path& path, const fs::path& backup) {
    if (RunOf().wrote) return;
    std::string error;
    if (!SaveFile::KeepBackup(path, backup, &error))
        Engine::Log::Error(Prefix() + " " + error + "; the previous backup stays");
}
}  // namespace

fs::path Memory::Path() {
    return Engine::Paths::DataFolder() / FILE_NAME;
}
fs::path Memory::BackupPath() {
    return Engine::Paths::DataFolder() / (FILE_NAME + ".bak");
}

std::vector<Memory::Registration>& Memory::Actions() {
    static std::vector<Registration> actions;
    return actions;
}

void Memory::Push(Registration registration) {
    Actions().push_back(std::move(registration));
}

void Memory::Run(const Action& action) {
    // A failing action is logged and ends here, so the remaining actions and the write still
    // happen.
    try {
        action();
    } catch (const std::exception& error) {
        Engine::Log::Exception(error);
    } catch (...) {
        Engine::Log::Error(Prefix() + " A before-save action threw an unknown exception");
    }
}

Memory::ActionId Memory::AddBeforeSaved(Action action) {
    ActionId id = NextActionId()++;
    Push(Registration{id, std::move(action), {}, std::nullopt, nullptr});
    return id;
}

bool Memory::RemoveBeforeSaved(ActionId id) {
    auto& actions = Actions();
    for (auto it = actions.begin(); it != actions.end(); ++it)
        if (it->id == id) {
            actions.erase(it);
            return true;
        }
    return false;
}

bool Memory::RemoveKey(const Engine::detail::HandlerKey& key) {
    auto& actions = Actions();
    // Removes the first match only: a key registered twice needs two removals.
    for (auto it = actions.begin(); it != actions.end(); ++it)
        if (it->id == 0 && it->key == key) {
            actions.erase(it);
            return true;
        }
    return false;
}

int Memory::BeforeSavedCount() {
    return static_cast<int>(Actions().size());
}

bool Memory::Contains(std::string_view key) {
    return Find(key) != nullptr;
}

void Memory::RemoveSave(std::string_view key) {
    Saves().Remove(std::string(key));
    // A hold left behind would make Replace turn away the first text stored under this key after
    // the removal.
    if (auto hold = RunOf().holds.find(key); hold != RunOf().holds.end()) RunOf().holds.erase(hold);
}

// Works in memory only; the file keeps its records until the next write.
void Memory::ClearAll() {
    Saves().Clear();
    RunOf().holds.clear();
    LogAt(1, Prefix() + " All saves cleared");
}

void Memory::KeepUnreadable(const std::string& key, const std::string& problem, std::string defaultText) {
    if (Find(key) == nullptr) return;
    // Load comes here at each failed read; try_emplace leaves an existing hold alone, so its
    // `firstStored` survives.
    RunOf().holds.try_emplace(key, Hold{std::move(defaultText), std::nullopt});
    ReportOnce(key, "The record under key " + key + " does not read (" + problem +
                        "); its text is kept until its owner stores something new");
}

void Memory::ReportOnce(const std::string& key, const std::string& message) {
    // One message per key and run, whichever problem came first.
    if (RunOf().reported.insert(key).second) Engine::Log::Warning(Prefix() + " " + message);
}

// Returns whether the store took the text. Say an unreadable record has the default {}: storing
// {"a":0} is remembered and returns false, storing it again returns false, and {"a":1} then drops
// the hold, replaces the old text and returns true.
bool Memory::Replace(std::string key, std::string text) {
    auto& holds = RunOf().holds;
    if (auto it = holds.find(key); it != holds.end()) {
        Hold& hold = it->second;
        // What the owner made from the default (first stored after the failed read, or the default
        // itself) is nothing new; anything else is progress of this run and replaces the old text.
        if (text == hold.defaultText || !hold.firstStored || *hold.firstStored == text) {
            if (!hold.firstStored) hold.firstStored = std::move(text);
            return false;
        }
        holds.erase(it);
    }
    // Checked before the removal, so a refused text leaves the old record in the store.
    if (!Storable(key, text)) return false;
    RemoveSave(key);
    Saves().Add(std::move(key), std::move(text));
    return true;
}

std::vector<std::string> Memory::Keys() {
    return Saves().Keys();
}
std::vector<std::string> Memory::Values() {
    return Saves().Values();
}

int Memory::Count() {
    return Saves().Count();
}

void Memory::Store(std::string key, std::string text) {
    if (Storable(key, text)) Saves().Add(std::move(key), std::move(text));
}

const std::string* Memory::Find(std::string_view key) {
    // A linear scan that needs no string built from the view. The pointer leads into the store, so
    // don't keep it across a change of that record.
    for (const auto& entry : Saves().Entries())
        if (entry->Key == key) return &entry->Value;
    return nullptr;
}

void Memory::LogAt(int level, std::string_view message) {
    if (static_cast<int>(MemorySettings::CurrentLevel()) >= level) Engine::Log::Info(message);
}

// True means the store now matches what was found, which may be nothing at a first start; false
// means neither file could be used and the store is as before. A blank save file beside a backup
// counts as damaged: it is set aside and the backup is read.
bool Memory::ReadFromFile() {
    const fs::path path = Path();
    const fs::path backup = BackupPath();
    std::error_code ec;
    // Links count as present whatever they point to, so a dangling one is set aside, never written through.
    auto present = [&ec](const fs::path& file) {
        return fs::symlink_status(file, ec).type() != fs::file_type::not_found && !ec;
    };
    const bool hasBackup = present(backup);
    std::string reason;
    bool blank = false;

    if (!present(path)) {
        if (!hasBackup) {
            LogAt(1, Prefix() + " Save file created");
            if (!SaveFile::CreateEmpty(path))
                Engine::Log::Error(Prefix() + " Cannot create " + path.string() + "; saving will try again");
            // Records held from earlier in the run must not outlive the missing file.
            Saves().Clear();
            LogAt(1, Prefix() + " Read completed");
            return true;
        }
        Engine::Log::Warning(Prefix() + " " + FILE_NAME + " is missing; reading the backup " +
                             backup.filename().string());
    } else if (ReadInto(path, &reason, &blank)) {
        // Reached only after a successful parse, so a damaged file cannot replace the backup.
        KeepAsBackup(path, backup);
        LogAt(1, Prefix() + " Read completed");
        return true;
    } else if (blank && !hasBackup) {
        // A file created at a first start that never saw a write: nothing was lost.
        Saves().Clear();
        LogAt(1, Prefix() + " Read completed");
        return true;
    } else {
        // Never overwritten: the next write would otherwise destroy what may still be recovered by hand.
        fs::path aside = SaveFile::SetAside(path);
        // An empty `aside` means the move failed; this changes the message, not the path taken.
        Engine::Log::Error(
            Prefix() + " " + FILE_NAME + " " + reason + "; " +
            (aside.empty() ? std::string("it could not be moved")
                           : "set aside as " + aside.filename().string()) +
            (hasBackup ? "; reading the backup " + backup.filename().string() : "; no backup exists"));
        if (!hasBackup) {
            Engine::Log::Error(Prefix() +
                               " No readable save; the store keeps its content and saving goes on");
            return false;
        }
    }

    // The save file is not rebuilt here; it comes back with the next write.
    if (ReadInto(backup, &reason, &blank)) {
        Engine::Log::Warning(Prefix() + " Read the backup " + backup.filename().string());
        LogAt(1, Prefix() + " Read completed");
        return true;
    }
    // Blankness gets no exception this time: an empty backup is set aside like a damaged one.
    fs::path aside = SaveFile::SetAside(backup);
    Engine::Log::Error(Prefix() + " The backup " + backup.filename().string() + " " + reason +
                       (aside.empty() ? std::string() : "; set aside as " + aside.filename().string()) +
                       "; the store keeps its content and saving goes on");
    return false;
}

std::string Memory::ToFileText() {
    const auto& entries = Saves().Entries();
    std::string text;
    size_t size = 32;
    // An estimate: a quarter on top of each value for escapes and 64 for labels and indents, so a
    // 400-byte value counts as 500. Falling short costs only a reallocation.
    for (const auto& entry : entries) size += entry->Key.size() + entry->Value.size() * 5 / 4 + 64;
    text.reserve(size);
    // Even an empty store gives a full document, so the file is not taken for blank when read.
    if (entries.empty()) return "{\n    \"_values\": []\n}";
    text += "{\n    \"_values\": [\n";
    bool first = true;
    for (const auto& entry : entries) {
        // The separator goes before each entry but the first, since JSON allows no trailing comma.
        if (!first) text += ",\n";
        first = false;
        text += "        {\n            \"Key\": ";
        AppendQuoted(text, entry->Key);
        text += ",\n            \"Value\": ";
        AppendQuoted(text, entry->Value);
        text += "\n        }";
    }
    text += "\n    ]\n}";
    return text;
}

bool Memory::WriteToFile() {
    // A snapshot: an action that registers or removes another changes the list from the next write on,
    // and the write itself always happens.
    std::vector<Registration> actions = Actions();
    // The owner is tested just before its own action, so one that died during an earlier action is
    // skipped. Its entry stays in the list.
    for (const Registration& registration : actions)
        if (!registration.owner || registration.owner->IsAlive()) Run(registration.action);
    std::string error;
    RunOf().wrote = true;
    // Serialised after the actions, so whatever they stored is part of this write.
    if (!SaveFile::WriteAtomic(Path(), ToFileText(), &error)) {
        Engine::Log::Error(Prefix() + " Write failed: " + error + "; the previous file is kept");
        return false;
    }
    LogAt(1, Prefix() + " Write completed");
    return true;
}

void Memory::DeleteFile() {
    // With an error_code, remove does not throw, and the code is not examined: a file that is
    // absent or cannot be removed does not keep the others from going. The store in memory stays.
    std::error_code ec;
    // The backup goes too: otherwise the next read would bring the deleted save back.
    for (const fs::path& path : {Path(), BackupPath(), fs::path(Path().string() + ".tmp")})
        fs::remove(path, ec);
}

void Memory::ResetForTests() {
    Saves().Clear();
    Actions().clear();
    // The id counter runs on, so an id from before the reset cannot match a later registration.
    RunOf() = RunState{};
}
}  // namespace MemorySaveSystem
