#pragma once

#include <string>

#include "engine/Core/Component.h"

namespace MemorySaveSystem {

// The second saver: reads the file again before the first scene loads (so every reader sees the
// migrated file), then writes at every change of the active scene, pause, resume and quit from an
// object kept across scene loads for the whole run.
class GameSaver : public Engine::Component {
public:
    static inline const std::string OBJECT_NAME = "-L Game saver";

    // Start-up hook, before the first scene loads.
    static void Init();
    static void OnSceneChange();

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};
}  // namespace MemorySaveSystem
