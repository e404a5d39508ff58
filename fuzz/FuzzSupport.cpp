/*
 * Gives the fuzz targets a temporary folder, a way to put input bytes there and a way to stop on a
 * broken rule. The first Folder call makes the folder and points the engine's data and content
 * paths at it, so targets call it before they touch engine files. Later calls return the same
 * path.
 */
#include "fuzz/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/Core/Log.h"
#include "engine/Core/Paths.h"

namespace Fuzz {
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "vastrel-fuzz-XXXXXX").string();
        // mkdtemp overwrites the X characters in place, so pattern holds the real folder name from
        // here on.
        if (mkdtemp(pattern.data()) == nullptr) Fail("cannot make a temporary folder");
        Engine::Log::SetEchoToStderr(false);
        Engine::Paths::SetDataFolder(pattern);
        Engine::Paths::SetContentFolder(pattern);
        return std::filesystem::path(pattern);
    }();
    return folder;
}

void WriteFile(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so a reader that opens the file
    // next does not meet unflushed data.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
}

void Fail(const std::string& message) {
    std::fprintf(stderr, "FUZZ FINDING: %s\n", message.c_str());
    std::abort();
}
}  // namespace Fuzz
