#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Object.h"
#include "libs/MemorySaveSystem/QuovarDictionarity.h"

namespace MemorySaveSystem {

// The process-wide save store: key to the compact JSON text of one record, in the order keys were last
// stored, mirrored by save.json in the data folder. Storing never touches the file; only ReadFromFile
// and WriteToFile do. A write goes to a temporary file that is flushed and renamed over save.json, so a
// kill at any moment leaves a whole state. save.json.bak is the file the run started from (the last one
// read whole before the run's first write); writes never touch it, so one bad run can be undone by
// putting it back as save.json. Main thread only.
//
// A record that exists but does not read keeps its text as it stood while its owner stores only what it
// made from the default; the first store of anything else replaces it.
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
    // Identity is target plus method; an Object target that is deleted is skipped from then on. A
    // component target also runs it as it goes (before its OnDestroy), so what it changed since the last
    // write is in the store when the write that follows its scene's end comes.
    template <class O>
    static void AddBeforeSaved(O* target, void (O::*method)()) {
        Registration registration{0, [target, method] { (target->*method)(); },
                                  Engine::detail::HandlerKey::Of(target, method), HandleOf(target), nullptr};
        if constexpr (std::is_base_of_v<Engine::Component, O>)
            registration.going =
                std::make_shared<Engine::Connection>(static_cast<Engine::Component*>(target)->Going().Add(
                    [action = registration.action] { Run(action); }));
        Push(std::move(registration));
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
    // unreadable file (not a regular file, over the size limit, not a store object) is set aside under a
    // new name and the backup is read instead; when nothing is readable the store starts empty. Within a
    // readable file an entry that does not read is dropped alone. A save.json read whole becomes the
    // backup until this run's first write. Saving goes on in every case. False when no saved state was
    // found readable although a file existed.
    static bool ReadFromFile();
    // Runs the before-save actions (one that throws is logged, the others still run), then writes the
    // store. False, with an error logged, when the file could not be written; the old file then stays.
    static bool WriteToFile();
    // Deletes the save file and its backup; the store is untouched.
    static void DeleteFile();

    static std::vector<std::string> Keys();
    // The texts in the store's order, one per entry of Keys() (a repeated key has one text per entry).
    static std::vector<std::string> Values();
    static int Count();
    // The file text the store would be written as.
    static std::string ToFileText();

    // Empties the store and drops every before-save action; for tests.
    static void ResetForTests();

    // Library-internal access to the entries (used by Save and Load). Store appends; Replace is Save's
    // step: every entry of the key goes and the new one is appended, unless the key's record is kept (see
    // KeepUnreadable). A key or text that is not UTF-8 is refused with an error. True when stored.
    static void Store(std::string key, std::string text);
    static bool Replace(std::string key, std::string text);
    // The record under the key does not read: it is kept as it stands while the owner stores defaultText
    // or the same text as its first store after this; logged once per key and run.
    static void KeepUnreadable(const std::string& key, const std::string& problem, std::string defaultText);
    // A warning about the key's record, logged once per run.
    static void ReportOnce(const std::string& key, const std::string& message);
    static const std::string* Find(std::string_view key);
    static void LogAt(int level, std::string_view message);

private:
    struct Registration {
        ActionId id;
        Action action;
        Engine::detail::HandlerKey key;
        std::optional<Engine::ObjectHandle> owner;
        // Ends with the registration.
        std::shared_ptr<Engine::Connection> going;
    };
    // Runs one action; an exception is logged, never passed on.
    static void Run(const Action& action);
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
