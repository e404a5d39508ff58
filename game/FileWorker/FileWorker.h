#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "game/FileWorker/ISaveConverter.h"

namespace MemorySaveSystem::Samples::FileWorker {

// The first reader of the save file: reads it at the earliest start-up phase, runs the save converters,
// and writes the file at every change of the active scene, pause, resume and quit from an object kept
// across scene loads for the whole run.
class FileWorker : public Engine::Component {
public:
    static inline const std::string OBJECT_NAME = "[Game saver]";
    static inline const std::string OLD_SAVE_KEY = "FossilInstrumentManager";

    // The converters in the order they run; a new converter is added here, after the existing ones.
    static std::vector<std::unique_ptr<ISaveConverter>> Conveters();

    // Start-up hook, subsystem registration.
    static void Init();
    static void OnSceneChange();

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};
}  // namespace MemorySaveSystem::Samples::FileWorker
