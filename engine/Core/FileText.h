#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

// Reads a whole file that the game did not necessarily write (saves, preferences, content). Only a
// regular file is read (a directory, a FIFO or a device is refused, following links), the open never
// blocks, and a file larger than maxSize is refused before anything is read. Never throws; on failure
// nullopt and the reason in error.
std::optional<std::string> ReadFileText(const std::filesystem::path& path, std::string* error = nullptr,
                                        std::uintmax_t maxSize = 64u * 1024u * 1024u);
}  // namespace Engine
