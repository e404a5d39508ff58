#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {
class Object;

enum class LogLevel { Info, Warning, Error, Exception };

// The engine log: every line goes to stderr, to the log file when one is open, and to the listeners
// (tests capture lines through them). Main thread only.
class Log {
public:
    using Listener = std::function<void(LogLevel, const std::string&)>;

    static void Info(std::string_view message, const Object* context = nullptr);
    static void Warning(std::string_view message, const Object* context = nullptr);
    static void Error(std::string_view message, const Object* context = nullptr);
    static void Exception(const std::exception& error, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view message, const Object* context = nullptr);

    // Appends to the file; an empty path closes it. Returns false when the file cannot be opened.
    static bool OpenFile(const std::filesystem::path& path);
    static void SetEchoToStderr(bool echo);

    // The listener stays until the returned id is removed.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

// Records every log line while alive; for tests.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    explicit LogCapture(bool quiet = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return _lines; }
    bool Contains(std::string_view fragment) const;
    int Count(LogLevel level) const;
    void Clear() { _lines.clear(); }

private:
    std::vector<Line> _lines;
    int _id;
    bool _quiet;
};

const char* ToString(LogLevel level);
}  // namespace Engine
