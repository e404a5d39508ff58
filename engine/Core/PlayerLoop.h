#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/Time.h"

namespace Engine {
class Component;

// Where engine services hook into a frame. Each phase's services run before the components' hooks of it;
// while the application is paused only the input phase runs.
enum class Phase { Input, FixedStep, UI, Update, LateUpdate, Render, EndOfFrame };

// The frame: time, input, fixed steps, UI events, Start and Update, resumed tasks, LateUpdate, render,
// then the destroys of the frame. Main thread only; one instance for the process.
class PlayerLoop {
public:
    static void RunFrame();
    // Runs frames with the manual clock advanced by the step each time; for tests and headless runs.
    static void RunFrames(int count, double step = 1.0 / 60.0);

    static Event<>& Systems(Phase phase);

    // The loop uses the steady clock until a test or the app installs another one.
    static ManualClock& UseManualClock();
    static void UseSteadyClock();
    static double RealtimeSinceStartup();
    // Real seconds that only run while the application is not paused; delays count on it.
    static double UnpausedRealtime();

    static void SetApplicationPaused(bool paused);
    static bool IsPaused();
    static Event<bool>& ApplicationPaused();
    static Event<>& ApplicationQuitting();
    // Tells every component and listener that the application quits, then stops play.
    static void Quit();
    static bool IsPlaying();

    // Stops play: every task ends, every scene and object is destroyed. Tests call it between cases.
    static void Reset();
    static void FlushDestroyed();

    static int ActiveComponentCount();

private:
    friend class Component;
    friend class GameObject;
    static void Register(Component& component);
    static void Unregister(Component& component);
    static void QueueStart(Component& component);
    static void QueueDestroy(Object& object);
    static void RunStarts();
    template <class F>
    static void ForEachActive(F&& call);
};
}  // namespace Engine
