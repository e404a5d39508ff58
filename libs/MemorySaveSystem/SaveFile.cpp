/*
 * Handles the save file on disk: reading it as UTF-8 text, keeping a backup, replacing it whole,
 * and moving a bad one out of the way. Both the backup and the new save are prepared under a
 * ".tmp" name beside their target and then renamed over it, so a reader finds the old file or the
 * new one, not a half-written one. Failures come back as return values, with a reason where the
 * caller passed a place for it.
 */
#include "libs/MemorySaveSystem/SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <system_error>

#include "engine/Core/FileText.h"
#include "libs/MemorySaveSystem/StoreText.h"

namespace MemorySaveSystem {
namespace fs = std::filesystem;
namespace {
std::string ErrnoText(const char* what, const fs::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

// Starts at index 2 to skip the byte order mark and takes two bytes per unit; an odd last byte is
// ignored.
std::string FromUtf16(const std::string& bytes, bool bigEndian) {
    std::string out;
    auto unit = [&](size_t i) -> char16_t {
        auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
        char32_t c = unit(i);
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size()) {
            char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                // A surrogate pair joins into one code point: D83D DE00 gives 0x10000 + (0x3D <<
                // 10) + 0x200 = 0x1F600. The extra step past the low half keeps it from being read
                // again.
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        AppendUtf8(out, c);
    }
    return out;
}

bool WriteAll(int fd, const std::string& text) {
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        // write may take fewer bytes than asked or be interrupted by a signal before taking any,
        // so the loop advances by what was really written and retries on EINTR.
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

}  // namespace

std::optional<std::string> SaveFile::ReadText(const fs::path& path, std::string* error) {
    std::optional<std::string> read = Engine::ReadFileText(path, error, MAX_SIZE);
    if (!read) return std::nullopt;
    std::string& bytes = *read;
    // A UTF-8 mark is dropped so the text starts with its content. Text without any mark is
    // returned unchanged.
    if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        bytes.erase(0, 3);
        return read;
    }
    if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') return FromUtf16(bytes, false);
    if (bytes.size() >= 2 && bytes[0] == '\xFE' && bytes[1] == '\xFF') return FromUtf16(bytes, true);
    return read;
}

// The linked backup shares its data with the save file. It still keeps the old content later
// because WriteAtomic puts a new file under the name instead of writing into the existing one; an
// in-place write would change both.
bool SaveFile::KeepBackup(const fs::path& path, const fs::path& backup, std::string* error) {
    fs::path staged = backup;
    staged += ".tmp";
    ::unlink(staged.c_str());
    // A second name for the file is instant and needs no copy; not every file system has them.
    bool ok = ::link(path.c_str(), staged.c_str()) == 0;
    if (!ok) {
        std::error_code ec;
        ok = fs::copy_file(path, staged, fs::copy_options::overwrite_existing, ec);
    }
    if (ok) ok = ::rename(staged.c_str(), backup.c_str()) == 0;
    if (!ok) {
        if (error != nullptr) *error = ErrnoText("cannot keep the backup", backup);
        ::unlink(staged.c_str());
    }
    return ok;
}

bool SaveFile::WriteAtomic(const fs::path& path, const std::string& text, std::string* error) {
    fs::path temp = path;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error != nullptr) *error = ErrnoText("cannot create", temp);
        return false;
    }
    // The data must reach the disk before the rename; otherwise a power cut could leave the new
    // name pointing at missing content.
    bool ok = WriteAll(fd, text) && ::fdatasync(fd) == 0;
    if (!ok && error != nullptr) *error = ErrnoText("cannot write", temp);
    // close can report a late write error, so it counts as a failure too, but an earlier error
    // keeps its own message.
    if (::close(fd) != 0 && ok) {
        ok = false;
        if (error != nullptr) *error = ErrnoText("cannot close", temp);
    }
    std::error_code ec;
    if (!ok) {
        fs::remove(temp, ec);
        return false;
    }
    // The temporary file sits in the same folder, hence on the same file system, where rename
    // replaces the target in one step.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        if (error != nullptr) *error = ErrnoText("cannot rename the new save over", path);
        ::unlink(temp.c_str());
        return false;
    }
    // The folder is not flushed: a rename lost to a power cut leaves the previous whole file in place.
    return true;
}

fs::path SaveFile::SetAside(const fs::path& path) {
    auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    std::error_code ec;
    // Names have one-second resolution, so a second file set aside within the same second gets
    // "-1", the next "-2". An empty path means the file was not moved.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        std::string suffix = ".corrupt-";
        suffix += stamp;
        if (attempt > 0) {
            suffix += '-';
            suffix += std::to_string(attempt);
        }
        fs::path target = path;
        target += suffix;
        if (fs::exists(target, ec)) continue;
        fs::rename(path, target, ec);
        return ec ? fs::path() : target;
    }
    return {};
}

bool SaveFile::CreateEmpty(const fs::path& path) {
    // Append mode creates a missing file but does not truncate one that already exists.
    std::ofstream out(path, std::ios::binary | std::ios::app);
    return static_cast<bool>(out);
}
}  // namespace MemorySaveSystem
