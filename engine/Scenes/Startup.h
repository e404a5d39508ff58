#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

// Start-up hooks by phase, and the run that the app (or a test) starts with:
//   1. SubsystemRegistration hooks, 2. BeforeSceneLoad hooks, then the first scene of build.json is loaded
//   (its objects created and woken), 3. AfterSceneLoad hooks; the first frame then runs Start of the scene's
//   components. Within a phase hooks run in registration order, but no hook should rely on that. A hook that
//   throws is logged and the others still run.
// Register from a library's registration function (e.g. Game::RegisterTypes()), which the app calls first.
class Startup {
public:
    enum class Phase { SubsystemRegistration, BeforeSceneLoad, AfterSceneLoad };

    static void Register(Phase phase, std::string name, std::function<void()> hook);
    static void RunPhase(Phase phase);
    // The three phases around the load of the first scene (build index 0, or the named one). Returns false
    // when that scene could not be loaded; the after-load phase still runs so the game can show an error.
    static bool Run(std::string_view firstScene = {});
    // Forgets every hook; for tests.
    static void Clear();
};
}  // namespace Engine
