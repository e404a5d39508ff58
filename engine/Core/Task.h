#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/Core/Object.h"

namespace Engine {

// A coroutine of the game: `Task Loop() { while (true) { co_await Delay(1000); ... } }`.
// It runs when handed to Tasks::Run (or Component::StartCoroutine) up to its first wait, then resumes on
// the main thread in the frame its wait is over. A Task may also co_await another Task, which then runs
// to its end first. The scheduler owns running tasks; a Task that is never run does nothing.
class Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle handle) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr error;
        bool* doneFlag = nullptr;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Task() = default;
    explicit Task(Handle handle) : _handle(handle) {}
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool Valid() const { return static_cast<bool>(_handle); }
    Handle Release() { return std::exchange(_handle, {}); }

    // Awaiting a task runs it inside the caller; an exception it threw is rethrown in the caller.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
        _handle.promise().continuation = caller;
        return _handle;
    }
    void await_resume() {
        if (_handle && _handle.promise().error) std::rethrow_exception(_handle.promise().error);
    }

private:
    void Reset() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

// What a suspended task waits for.
struct WaitRequest {
    enum class Kind { NextFrame, RealSeconds, ScaledSeconds, Until };
    Kind kind = Kind::NextFrame;
    double seconds = 0;
    std::function<bool()> condition;
};

struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume() const noexcept {}
};

// Real milliseconds that do not run while the application is paused.
WaitAwaiter Delay(int milliseconds);
WaitAwaiter NextFrame();
// Scaled seconds of game time.
WaitAwaiter WaitForSeconds(float seconds);
WaitAwaiter WaitUntil(std::function<bool()> condition);

// The scheduler of running tasks. A task ends when it returns, when its owner is deleted, or when play
// stops; a coroutine of a component also ends when the component is disabled or its object deactivated.
class Tasks {
public:
    // Starts the task now (it runs to its first wait) with the owner's lifetime.
    static void Run(const Object& owner, Task task);
    // Ends every task of the owner.
    static void StopAll(const Object& owner);
    static int RunningCount();

private:
    friend class PlayerLoop;
    friend class Component;
    friend struct WaitAwaiter;
    static void Start(const Object& owner, Task task, bool stopsOnDisable);
    static void StopCoroutines(const Object& owner);
    static void ResumeDue();
    static void Shutdown();
};
}  // namespace Engine
