/*
 * Replaces and reads whole text files, reporting failure both in the log and through the return
 * value.
 */
#include "engine/Platform/AtomicFile.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/Core/FileText.h"
#include "engine/Core/Log.h"

namespace Engine {

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        // This scope closes the stream before the rename below. The flush pushes buffered text out
        // first, so that a failed write shows in the stream state while the old file is still
        // untouched.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        if (!out) {
            Log::Error("Cannot write " + temporary.string());
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        Log::Error("Cannot replace " + path.string() + ": " + error.message());
        return false;
    }
    return true;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path) {
    std::string error;
    std::optional<std::string> text = ReadFileText(path, &error);
    std::error_code ec;
    // A file that does not exist gives none without a log entry. The link itself is checked, not
    // its target, so a dangling link is still reported.
    if (!text && std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found)
        Log::Error(error);
    return text;
}
}  // namespace Engine
