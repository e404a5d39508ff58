#pragma once

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

extern char** environ;

namespace EngineTest {

// Windows draw through Mesa's software GL over SDL's X11 driver. The driver stays loaded to the end, so
// the leak checker can still name its own allocations.
inline void UseSoftwareGl() {
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
}

// Starts Xvfb on a free display when none is set, for as long as this object lives.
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
        // Xvfb picks a free display itself and writes its number once it listens: programs starting at once
        // would otherwise take the same free number, and one would draw on the other's server until it went.
        int pipeFds[2];
        if (pipe2(pipeFds, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 3);
        const char* argv[] = {"Xvfb",         "-displayfd", "3",   "-screen", "0",
                              "1024x1024x24", "-nolisten",  "tcp", nullptr};
        int spawned = posix_spawnp(&_pid, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(pipeFds[1]);
        std::string number;
        if (spawned == 0) {
            pollfd ready{pipeFds[0], POLLIN, 0};
            char c = 0;
            while (poll(&ready, 1, 10000) == 1 && read(pipeFds[0], &c, 1) == 1 && c != '\n') number += c;
        } else {
            _pid = 0;
        }
        close(pipeFds[0]);
        if (number.empty()) {
            Stop();
            return;
        }
        setenv("DISPLAY", (":" + number).c_str(), 1);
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
        // The number named our server: a display started after this one must not take it for a live one.
        unsetenv("DISPLAY");
    }
    pid_t _pid = 0;
};
}  // namespace EngineTest
