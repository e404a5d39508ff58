#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/Object.h"
#include "libs/MemorySaveSystem/QuovarDictionarity.h"

namespace MemorySaveSystem {

// The process-wide save store: key to the compact JSON text of one record, in the order keys were last
// stored, mirrored by save.json in the data folder. Storing never touches the file; only ReadFromFile
// and WriteToFile do. A write goes to a temporary file that is flushed and renamed over save.json, and
// the previous file stays as save.json.bak, so a kill at any moment leaves a whole earlier state.
// Main thread only.
class Memory {
public:
    static inline const std::string MESSAGE_PREFFIX = "<color=yellow>[MEMORY]</color>:";
    static inline const std::string FILE_NAME = "save.json";

    using Action = std::function<void()>;
    using ActionId = uint64_t;

    // Data folder + "/save.json".
    static std::filesystem::path Path();
    static std::filesystem::path BackupPath();

    // A before-save action runs at every write until it is removed; the same action may stand twice.
    // The plain form is kept until RemoveBeforeSaved(id); it should hold what it stores, not its owner.
    static ActionId AddBeforeSaved(Action action);
    // Identity is target plus method; an Object target that is deleted is skipped from then on.
    template <class O>
    static void AddBeforeSaved(O* target, void (O::*method)()) {
        Push(Registration{0, [target, method] { (target->*method)(); },
                          Engine::detail::HandlerKey::Of(target, method), HandleOf(target)});
    }
    static bool RemoveBeforeSaved(ActionId id);
    // Removes the first registration of the same target and method.
    template <class O>
    static bool RemoveBeforeSaved(O* target, void (O::*method)()) {
        return RemoveKey(Engine::detail::HandlerKey::Of(target, method));
    }
    static int BeforeSavedCount();

    static bool Contains(std::string_view key);
    // Every entry with the key goes; the file is untouched.
    static void RemoveSave(std::string_view key);
    // Empties the store in memory; the file keeps its content until the next write.
    static void ClearAll();

    // Replaces the store with the file's content. A missing file is created empty. An empty or
    // unreadable file is set aside under a new name and the backup is read instead; when nothing is
    // readable the store starts empty. Saving goes on in every case. False when no saved state was found
    // readable although a file existed.
    static bool ReadFromFile();
    // Runs the before-save actions (one that throws is logged, the others still run), then writes the
    // store. False, with an error logged, when the file could not be written; the old file then stays.
    static bool WriteToFile();
    // Deletes the save file and its backup; the store is untouched.
    static void DeleteFile();

    static std::vector<std::string> Keys();
    static int Count();
    // The file text the store would be written as.
    static std::string ToFileText();

    // Empties the store and drops every before-save action; for tests.
    static void ResetForTests();

    // Library-internal access to the entries (used by Save and Load).
    static void Store(std::string key, std::string text);
    static const std::string* Find(std::string_view key);
    static void LogAt(int level, std::string_view message);

private:
    struct Registration {
        ActionId id;
        Action action;
        Engine::detail::HandlerKey key;
        std::optional<Engine::ObjectHandle> owner;
    };
    template <class O>
    static std::optional<Engine::ObjectHandle> HandleOf(O* target) {
        if (const Engine::Object* object = Engine::AsObject(target)) return object->Handle();
        return std::nullopt;
    }
    static std::vector<Registration>& Actions();
    static void Push(Registration registration);
    static bool RemoveKey(const Engine::detail::HandlerKey& key);
};
}  // namespace MemorySaveSystem
