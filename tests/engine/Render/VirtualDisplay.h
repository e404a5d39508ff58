#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

extern char** environ;

namespace EngineTest {

// Starts Xvfb on a free display when none is set, for as long as the test program runs.
class VirtualDisplay {
public:
    VirtualDisplay() {
        const char* display = std::getenv("DISPLAY");
        if (display && *display) return;
        if (!Found("Xvfb")) {
            if (const char* source = std::getenv("VASTREL_SOURCE_DIR"))
                std::system((std::string(source) + "/scripts/install-deps >/dev/null 2>&1").c_str());
            if (!Found("Xvfb")) return;
        }
        for (int n = 90; n < 200; ++n) {
            std::string socket = "/tmp/.X11-unix/X" + std::to_string(n),
                        lock = "/tmp/.X" + std::to_string(n) + "-lock";
            if (std::filesystem::exists(socket) || std::filesystem::exists(lock)) continue;
            std::string name = ":" + std::to_string(n);
            const char* argv[] = {"Xvfb",         name.c_str(), "-screen", "0",
                                  "1024x1024x24", "-nolisten",  "tcp",     nullptr};
            if (posix_spawnp(&_pid, "Xvfb", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return;
            for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (!std::filesystem::exists(socket)) {
                Stop();
                continue;
            }
            setenv("DISPLAY", name.c_str(), 1);
            return;
        }
    }
    ~VirtualDisplay() { Stop(); }
    bool Ready() const {
        const char* display = std::getenv("DISPLAY");
        return display && *display;
    }

private:
    static bool Found(const char* program) {
        return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
    }
    void Stop() {
        if (_pid <= 0) return;
        kill(_pid, SIGTERM);
        waitpid(_pid, nullptr, 0);
        _pid = 0;
    }
    pid_t _pid = 0;
};
}  // namespace EngineTest
