#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace MemorySaveSystem {

// The file operations of the save store. Every failure is a value with a reason, never a throw.
class SaveFile {
public:
    // The whole file as UTF-8 (a UTF-8 or UTF-16 byte-order mark is detected and dropped); empty when it
    // cannot be read. Files over the size limit count as unreadable.
    static std::optional<std::string> ReadText(const std::filesystem::path& path, std::string* error);
    // Writes the text to `path`.tmp, flushes it to the disk and renames it over `path`; the file that
    // was at `path` (when it is not empty) becomes `backup`. At any moment `path` is a whole file.
    static bool WriteAtomic(const std::filesystem::path& path, const std::filesystem::path& backup,
                            const std::string& text, std::string* error);
    // Renames a file to "<name>.corrupt-<UTC time>" (with a number when that exists); the new path, or
    // empty when it could not be moved.
    static std::filesystem::path SetAside(const std::filesystem::path& path);
    static bool CreateEmpty(const std::filesystem::path& path);

    static constexpr std::uintmax_t MAX_SIZE = 256u * 1024u * 1024u;
};
}  // namespace MemorySaveSystem
