/*
 * Picks the data and content folders and remembers them for the process. Each choice sits in a
 * function-local static path where empty means not chosen yet, so the first getter call falls back
 * to the environment defaults unless a setter ran before it.
 */
#include "engine/Core/Paths.h"

#include <cstdlib>
#include <system_error>

#include "engine/Core/Log.h"

namespace Engine {
namespace {
std::filesystem::path& DataPath() {
    static std::filesystem::path path;
    return path;
}
std::filesystem::path& ContentPath() {
    static std::filesystem::path path;
    return path;
}
std::optional<std::filesystem::path> Env(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to an empty string counts as unset, so the next fallback is tried.
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::filesystem::path(value);
}
}  // namespace

std::filesystem::path Paths::DefaultDataFolder() {
    if (auto dir = Env("VASTREL_DATA_DIR")) return *dir;
    if (auto xdg = Env("XDG_DATA_HOME")) return *xdg / "vastrel";
    if (auto home = Env("HOME")) return *home / ".local" / "share" / "vastrel";
    return std::filesystem::current_path() / "vastrel-data";
}

const std::filesystem::path& Paths::DataFolder() {
    auto& path = DataPath();
    // SetDataFolder writes to the same static that path refers to, so the return below sees the
    // new value.
    if (path.empty()) SetDataFolder(DefaultDataFolder());
    return path;
}

bool Paths::SetDataFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Stored even when creation failed, so later DataFolder calls return this folder without
    // trying again.
    DataPath() = folder;
    if (error) {
        Log::Error("Cannot create the data folder " + folder.string() + ": " + error.message());
        return false;
    }
    return true;
}

std::filesystem::path Paths::DefaultContentFolder() {
    if (auto dir = Env("VASTREL_CONTENT_DIR")) return *dir;
    if (auto source = Env("VASTREL_SOURCE_DIR")) return *source / "data";
#ifdef VASTREL_SOURCE_DATA_DIR
    return VASTREL_SOURCE_DATA_DIR;
#else
    return std::filesystem::current_path() / "data";
#endif
}

const std::filesystem::path& Paths::ContentFolder() {
    auto& path = ContentPath();
    if (path.empty()) path = DefaultContentFolder();
    return path;
}

void Paths::SetContentFolder(const std::filesystem::path& folder) { ContentPath() = folder; }
}  // namespace Engine
