/*
 * Turns each message into one line of text and sends it to stderr, to the open file and to the
 * registered listeners. The level helpers all end in Write, which works on one process-wide
 * LogState built on first use. LogCapture is a listener with a lifetime: it registers itself on
 * construction, collects lines, and unregisters on destruction, muting stderr meanwhile if it is
 * quiet.
 */
#include "engine/Core/Log.h"

#include <cstdio>
#include <fstream>
#include <vector>

#include "engine/Core/Object.h"

namespace Engine {
namespace {
struct LogState {
    std::ofstream file;
    bool echo = true;
    // A count rather than a flag, so quiet captures can nest: with two alive, ending one leaves 1
    // and stderr stays muted.
    int quietCaptures = 0;
    int nextId = 1;
    std::vector<std::pair<int, Log::Listener>> listeners;
    bool writing = false;
};

LogState& State() {
    static LogState state;
    return state;
}
}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "Info";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
        case LogLevel::Exception: return "Exception";
    }
    return "?";
}

void Log::Info(std::string_view message, const Object* context) { Write(LogLevel::Info, message, context); }
void Log::Warning(std::string_view message, const Object* context) { Write(LogLevel::Warning, message, context); }
void Log::Error(std::string_view message, const Object* context) { Write(LogLevel::Error, message, context); }
void Log::Exception(const std::exception& error, const Object* context) {
    Write(LogLevel::Exception, error.what(), context);
}

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
    LogState& state = State();
    std::string text(message);
    if (context != nullptr) text += " (" + context->GetName() + ")";
    if (state.echo && state.quietCaptures == 0) std::fprintf(stderr, "[%s] %s\n", ToString(level), text.c_str());
    if (state.file.is_open()) {
        state.file << '[' << ToString(level) << "] " << text << '\n';
        state.file.flush();
    }
    // A listener that logs would recurse forever.
    if (state.writing) return;
    // A line logged from inside a listener has already reached stderr and the file when the check
    // above stops it. Exceptions from listeners are swallowed, so the remaining ones still run and
    // the flag is cleared.
    state.writing = true;
    // Iterates over a copy because a listener may add or remove listeners, which would invalidate
    // iterators into the live vector.
    auto listeners = state.listeners;
    for (auto& [id, listener] : listeners) {
        try {
            listener(level, text);
        } catch (...) {
        }
    }
    state.writing = false;
}

bool Log::OpenFile(const std::filesystem::path& path) {
    LogState& state = State();
    // Closing first means a failed open leaves no log file at all, not the previous one.
    if (state.file.is_open()) state.file.close();
    if (path.empty()) return true;
    state.file.open(path, std::ios::app);
    return state.file.is_open();
}

void Log::SetEchoToStderr(bool echo) { State().echo = echo; }

int Log::AddListener(Listener listener) {
    LogState& state = State();
    int id = state.nextId++;
    state.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    auto& listeners = State().listeners;
    std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
}

LogCapture::LogCapture(bool quiet) : _quiet(quiet) {
    if (_quiet) ++State().quietCaptures;
    _id = Log::AddListener([this](LogLevel level, const std::string& text) { _lines.push_back({level, text}); });
}

LogCapture::~LogCapture() {
    // The listener holds this, so it must go before _lines is destroyed.
    Log::RemoveListener(_id);
    if (_quiet) --State().quietCaptures;
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const Line& line : _lines)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int count = 0;
    for (const Line& line : _lines)
        if (line.level == level) ++count;
    return count;
}
}  // namespace Engine
