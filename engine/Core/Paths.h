#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

// The persistent data folder (saves, preferences, logs): --data-dir, else $VASTREL_DATA_DIR, else
// $XDG_DATA_HOME/vastrel, else ~/.local/share/vastrel.
class Paths {
public:
    static const std::filesystem::path& DataFolder();
    // Creates the folder when missing; false when it cannot be created.
    static bool SetDataFolder(const std::filesystem::path& folder);
    static std::filesystem::path DefaultDataFolder();
    // The game's read-only content: $VASTREL_CONTENT_DIR, else $VASTREL_SOURCE_DIR/data, else the data/ of the
    // source tree the program was built from.
    static const std::filesystem::path& ContentFolder();
    static void SetContentFolder(const std::filesystem::path& folder);
    static std::filesystem::path DefaultContentFolder();
};
}  // namespace Engine
