#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace MemorySaveSystem {

// The file operations of the save store. Every failure is a value with a reason, never a throw.
class SaveFile {
public:
    // The whole file as UTF-8 (a UTF-8 or UTF-16 byte-order mark is detected and dropped); nullopt when it
    // cannot be read: not a regular file, over the size limit, or a read error.
    static std::optional<std::string> ReadText(const std::filesystem::path& path, std::string* error);
    // Writes the text to `path`.tmp, flushes it to the disk and renames it over `path`. At any moment
    // `path` is a whole file.
    static bool WriteAtomic(const std::filesystem::path& path, const std::string& text, std::string* error);
    // Makes `backup` a copy of the file at `path` (a second link where the file system allows), replacing
    // the previous backup in one rename.
    static bool KeepBackup(const std::filesystem::path& path, const std::filesystem::path& backup,
                           std::string* error);
    // Renames a file to "<name>.corrupt-<UTC time>" (with a number when that exists); the new path, or
    // empty when it could not be moved.
    static std::filesystem::path SetAside(const std::filesystem::path& path);
    static bool CreateEmpty(const std::filesystem::path& path);

    static constexpr std::uintmax_t MAX_SIZE = 256u * 1024u * 1024u;
};
}  // namespace MemorySaveSystem
