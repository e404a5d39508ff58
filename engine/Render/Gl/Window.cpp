/*
 * Opens an SDL window with an OpenGL context, installs the GL back end and feeds SDL's events to
 * the engine's input. Control comes back through two callbacks: the input source pumps events, and
 * the back end's end of frame swaps the buffers. Positions are converted on the way in, from SDL's
 * top-left origin to drawable pixels from the bottom-left. Context, back end and window must be
 * made in that dependency order and taken down in reverse.
 */
#include "engine/Render/Gl/Window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Input/Input.h"
#include "engine/Render/Gl/GlBackend.h"
#include "engine/Render/Graphics.h"
#include "engine/Render/Screen.h"

namespace Engine {

// Returns null on failure, after logging. The early returns let the destructor undo just the steps
// that were reached, which it tells from the members set so far.
std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    std::unique_ptr<Window> window(new Window());
    // Touches stay touches; the pointer follows the first finger itself, so no mouse copies are wanted.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Cannot start SDL video: ") + SDL_GetError());
        return nullptr;
    }
    window->_sdlStarted = true;
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    // High DPI lets the drawable have more pixels than the window has points, which is why
    // ToScreen scales.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
    window->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags);
    if (!window->_window) {
        Log::Error(std::string("Cannot open the window: ") + SDL_GetError());
        return nullptr;
    }
    window->_context = SDL_GL_CreateContext(window->_window);
    if (!window->_context) {
        Log::Error(std::string("Cannot create an OpenGL 3.3 core context: ") + SDL_GetError());
        return nullptr;
    }
    SDL_GL_MakeCurrent(window->_window, window->_context);
    // A refused vsync is only a warning; the window works without it.
    if (options.vsync && SDL_GL_SetSwapInterval(1) != 0)
        Log::Warning(std::string("No vsync: ") + SDL_GetError());
    if (!options.vsync) SDL_GL_SetSwapInterval(0);

    glm::ivec2 size = window->DrawableSize();
    Screen::SetSize(size.x, size.y);
    // The callbacks keep this raw pointer. It stays valid when the unique_ptr is moved, and the
    // destructor removes both callbacks before the object goes.
    Window* self = window.get();
    // The back end compiles shaders in its constructor, so this must follow SDL_GL_MakeCurrent.
    Graphics::SetBackend(std::make_unique<GlBackend>([self] { self->Present(); }));
    Graphics::Install();
    Input::Install();
    window->_inputSource = Input::Sources().Add([self] { self->PumpEvents(); });
    return window;
}

// Runs for half-opened windows too, so each step checks that its part exists.
Window::~Window() {
    _inputSource.Disconnect();
    if (_context) {
        // Destroys the back end while its context still exists, because its destructor makes GL
        // calls.
        Graphics::SetBackend(nullptr);
        SDL_GL_DeleteContext(_context);
    }
    if (_window) SDL_DestroyWindow(_window);
    if (_sdlStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        // The last SDL user shuts it down fully (that also frees its D-Bus connection).
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
}

glm::ivec2 Window::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return {w, h};
}

glm::vec2 Window::ToScreen(float x, float y) const {
    // SDL gives window points from the top-left; the engine uses drawable pixels from the bottom-left.
    int ww = 1, wh = 1;
    SDL_GetWindowSize(_window, &ww, &wh);
    // The window size is held to at least 1 to avoid dividing by zero. For an 800 by 600 window
    // with a 1600 by 1200 drawable the scale is 2, and (100, 50) becomes (200, 1200 - 100) = (200,
    // 1100).
    glm::vec2 scale = glm::vec2(DrawableSize()) / glm::vec2(std::max(1, ww), std::max(1, wh));
    return {x * scale.x, static_cast<float>(Screen::Height()) - y * scale.y};
}

// Maps SDL's finger id to a small slot number, which is its place in _fingers; -1 marks a free
// slot. With slots {7, -1, 9}, a new finger 12 gets 1. Without create, an unknown finger gives -1.
int Window::FingerIndex(long long sdlFinger, bool create) {
    auto it = std::find(_fingers.begin(), _fingers.end(), sdlFinger);
    if (it != _fingers.end()) return static_cast<int>(it - _fingers.begin());
    if (!create) return -1;
    // Reuse the lowest free slot so ids stay small, as on phones.
    auto freeSlot = std::find(_fingers.begin(), _fingers.end(), -1LL);
    if (freeSlot != _fingers.end()) {
        *freeSlot = sdlFinger;
        return static_cast<int>(freeSlot - _fingers.begin());
    }
    _fingers.push_back(sdlFinger);
    return static_cast<int>(_fingers.size() - 1);
}

void Window::PumpEvents() {
    // A paused game draws nothing, so without vsync to pace it the loop would spin: wait for an event.
    if (PlayerLoop::IsPaused()) SDL_WaitEventTimeout(nullptr, 100);
    // The wait above was given no event to fill, so what woke it is still in the queue for this
    // loop.
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: _closeRequested = true; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    glm::ivec2 size = DrawableSize();
                    Screen::SetSize(size.x, size.y);
                }
                // A minimised window is the desktop's "sent to the background": the game pauses (and saves).
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) PlayerLoop::SetApplicationPaused(true);
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) PlayerLoop::SetApplicationPaused(false);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    Input::QueueMouseMove(ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                // Left is 0, right is 1, and the remaining buttons, the middle one included, share
                // 2.
                int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
                Input::QueueMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN,
                                        ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Only a press may claim a slot; a move or release of an unknown finger is dropped
                // below.
                int finger = FingerIndex(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
                if (finger < 0) break;
                glm::ivec2 size = Screen::Size();
                // SDL gives touches as fractions from the top-left. On a 1000 by 500 screen (0.25,
                // 0.2) becomes (250, 400).
                glm::vec2 position(e.tfinger.x * size.x, (1.0f - e.tfinger.y) * size.y);
                TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                   : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                            : TouchPhase::Moved;
                Input::QueueTouch(finger, phase, position);
                // Freed only after the end is queued, so the release still carries the finger's
                // own number.
                if (phase == TouchPhase::Ended) _fingers[static_cast<size_t>(finger)] = -1;
                break;
            }
            default: break;
        }
    }
}

void Window::Present() { SDL_GL_SwapWindow(_window); }
}  // namespace Engine
