/*
 * Keeps named callbacks in one list per phase and runs them around the load of the first scene,
 * whose result is returned only after the last phase has run.
 */
#include "engine/Scenes/Startup.h"

#include <array>
#include <exception>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Scenes/SceneManager.h"

namespace Engine {
namespace {
struct Hook {
    std::string name;
    std::function<void()> run;
};

// Indexed by the value of Phase, so the array size must match its number of enumerators. Built on
// first use, so Register also works during static initialisation.
std::array<std::vector<Hook>, 3>& Hooks() {
    static std::array<std::vector<Hook>, 3> hooks;
    return hooks;
}
}  // namespace

void Startup::Register(Phase phase, std::string name, std::function<void()> hook) {
    Hooks()[static_cast<size_t>(phase)].push_back(Hook{std::move(name), std::move(hook)});
}

void Startup::RunPhase(Phase phase) {
    // A copy: a hook may register more hooks, which wait for the next run.
    std::vector<Hook> hooks = Hooks()[static_cast<size_t>(phase)];
    for (const Hook& hook : hooks) {
        try {
            hook.run();
        } catch (const std::exception& error) {
            Log::Error("Start-up hook '" + hook.name + "' failed");
            Log::Exception(error);
        }
    }
}

bool Startup::Run(std::string_view firstScene) {
    RunPhase(Phase::SubsystemRegistration);
    RunPhase(Phase::BeforeSceneLoad);
    bool loaded = firstScene.empty() ? SceneManager::LoadScene(0) : SceneManager::LoadScene(firstScene);
    RunPhase(Phase::AfterSceneLoad);
    return loaded;
}

void Startup::Clear() {
    // Empties the lists but keeps the three slots, so Register works again afterwards.
    for (auto& hooks : Hooks()) hooks.clear();
}
}  // namespace Engine
