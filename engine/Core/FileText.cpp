#include "engine/Core/FileText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

namespace Engine {
namespace {
class FileHandle {
public:
    explicit FileHandle(int fd) : _fd(fd) {}
    ~FileHandle() {
        if (_fd >= 0) ::close(_fd);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int Get() const { return _fd; }

private:
    int _fd;
};

std::nullopt_t Fail(std::string* error, std::string reason) {
    if (error != nullptr) *error = std::move(reason);
    return std::nullopt;
}
}  // namespace

std::optional<std::string> ReadFileText(const std::filesystem::path& path, std::string* error,
                                        std::uintmax_t maxSize) {
    // Non-blocking, so a FIFO without a writer cannot stop the caller; what it is is checked on the open
    // descriptor, so nothing can be swapped in between.
    FileHandle file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.Get() < 0) return Fail(error, "cannot open " + path.string() + ": " + std::strerror(errno));
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0)
        return Fail(error, "cannot read " + path.string() + ": " + std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return Fail(error, path.string() + " is not a regular file");
    if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > maxSize)
        return Fail(error, path.string() + " is larger than " + std::to_string(maxSize) + " bytes");
    std::string text;
    try {
        text.resize(static_cast<size_t>(info.st_size));
    } catch (const std::bad_alloc&) {
        return Fail(error, "no memory to read " + path.string());
    }
    size_t done = 0;
    // The size is what fstat saw; a file that grows meanwhile is read up to it, one that shrinks to its end.
    while (done < text.size()) {
        ssize_t got = ::read(file.Get(), text.data() + done, text.size() - done);
        if (got < 0) {
            if (errno == EINTR) continue;
            return Fail(error, "cannot read " + path.string() + ": " + std::strerror(errno));
        }
        if (got == 0) break;
        done += static_cast<size_t>(got);
    }
    text.resize(done);
    return text;
}
}  // namespace Engine
