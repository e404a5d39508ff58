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

namespace MemorySaveSystem {
namespace fs = std::filesystem;
namespace {
std::string ErrnoText(const char* what, const fs::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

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

bool KeepBackup(const fs::path& path, const fs::path& backup, std::string* error) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || info.st_size == 0) return true;
    fs::path staged = backup;
    staged += ".tmp";
    ::unlink(staged.c_str());
    // A second name for the previous file is instant and needs no copy; not every file system has them.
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
}  // namespace

std::optional<std::string> SaveFile::ReadText(const fs::path& path, std::string* error) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    if (!ec && size > MAX_SIZE) {
        if (error != nullptr) *error = "the file is larger than " + std::to_string(MAX_SIZE) + " bytes";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error != nullptr) *error = ErrnoText("cannot open", path);
        return std::nullopt;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        if (error != nullptr) *error = ErrnoText("cannot read", path);
        return std::nullopt;
    }
    if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) return bytes.substr(3);
    if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') return FromUtf16(bytes, false);
    if (bytes.size() >= 2 && bytes[0] == '\xFE' && bytes[1] == '\xFF') return FromUtf16(bytes, true);
    return bytes;
}

bool SaveFile::WriteAtomic(const fs::path& path, const fs::path& backup, const std::string& text,
                           std::string* error) {
    fs::path temp = path;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error != nullptr) *error = ErrnoText("cannot create", temp);
        return false;
    }
    bool ok = WriteAll(fd, text) && ::fdatasync(fd) == 0;
    if (!ok && error != nullptr) *error = ErrnoText("cannot write", temp);
    if (::close(fd) != 0 && ok) {
        ok = false;
        if (error != nullptr) *error = ErrnoText("cannot close", temp);
    }
    std::error_code ec;
    if (!ok) {
        fs::remove(temp, ec);
        return false;
    }
    // A backup that cannot be kept is reported but does not stop the save itself.
    std::string backupError;
    if (!KeepBackup(path, backup, &backupError) && error != nullptr) *error = backupError;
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
    std::ofstream out(path, std::ios::binary | std::ios::app);
    return static_cast<bool>(out);
}
}  // namespace MemorySaveSystem
