#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Core/Event.h"

struct SDL_Window;

namespace Engine {

struct WindowOptions {
    std::string title = "Vastrel";
    int width = 540;
    int height = 960;
    bool resizable = true;
    bool vsync = true;
};

// The SDL window with its OpenGL 3.3 core context. While it lives, the GL back end draws into it, its
// events are pumped at the start of each frame's input phase (mouse and touches into Input, resizes
// into Screen), and each frame is presented. The app owns it; closing it only raises CloseRequested.
class Window {
public:
    // Null, with SDL's reason in the log, when no window or context can be made.
    static std::unique_ptr<Window> Open(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void PumpEvents();
    void Present();
    glm::ivec2 DrawableSize() const;
    bool CloseRequested() const { return _closeRequested; }

private:
    Window() = default;
    glm::vec2 ToScreen(float x, float y) const;
    int FingerIndex(long long sdlFinger, bool create);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _closeRequested = false;
    bool _sdlStarted = false;
    Connection _inputSource;
    std::vector<long long> _fingers;
};
}  // namespace Engine
