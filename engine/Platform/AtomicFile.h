#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Whole-file text reads and writes. A write goes to "<file>.tmp" and is renamed over the file, so a crash
// leaves either the old or the new text, never a mix.
class AtomicFile {
public:
    static bool Write(const std::filesystem::path& path, std::string_view text);
    static std::optional<std::string> Read(const std::filesystem::path& path);
};
}  // namespace Engine
