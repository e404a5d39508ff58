#pragma once

#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Data/Reflector.h"

namespace Korvath {

// The first scene's component: reads the tutorial step, starts a new game when the step is None, and
// loads the scene that belongs to the step. LoadedStep is re-read at every change of the active scene.
class GameLoader : public Engine::Component {
public:
    static inline const std::string SAVE_KEY = "TUTURIAL_PROGRESS";

    enum class Step { None = 0, FirstSceneCompleted = 1, Completed = 2 };
    static constexpr int STEP_COUNT = 3;

    struct SaveData {
        GameLoader::Step Step = GameLoader::Step::None;
        template <class V>
        void Reflect(V& v) {
            v("Step", Step);
        }
    };

    // One entry of the editor map from a step to its scene.
    struct SceneForStep {
        GameLoader::Step Key = GameLoader::Step::None;
        std::string Value;
        template <class V>
        void Reflect(V& v) {
            v("Key", Key);
            v("Value", Value);
        }
    };

    static inline Step LoadedStep = Step::None;
    static void OnSceneChange();

    void Reflect(Engine::Reflector& reflector) override {
        Component::Reflect(reflector);
        reflector("_sceneLoadPerStep", _sceneLoadPerStep);
    }
    std::string_view TypeName() const override { return "GameLoader"; }

    std::vector<SceneForStep> _sceneLoadPerStep;

protected:
    void Awake() override;
    void Start() override;
};
}  // namespace Korvath
