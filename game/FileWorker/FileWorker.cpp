#include "game/FileWorker/FileWorker.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "game/FileWorker/InstrumentConverter.h"
#include "libs/MemorySaveSystem/Memory.h"

namespace MemorySaveSystem::Samples::FileWorker {

std::vector<std::unique_ptr<ISaveConverter>> FileWorker::Conveters() {
    std::vector<std::unique_ptr<ISaveConverter>> converters;
    converters.push_back(std::make_unique<InstrumentConverter>());
    return converters;
}

void FileWorker::Init() {
    Memory::ReadFromFile();
    for (auto& converter : Conveters()) {
        try {
            converter->Convert();
        } catch (const std::exception& error) {
            // A half-done migration must not be what the other start-up readers see: the file still
            // holds the state before it, and the converter tries again at the next start.
            Engine::Log::Exception(error);
            Engine::Log::Error("A save converter failed; the store is read again from the file");
            Memory::ReadFromFile();
        }
    }
    auto& object = Engine::GameObject::Create(OBJECT_NAME);
    object.DontDestroyOnLoad();
    auto& worker = object.AddComponent<FileWorker>();
    Engine::World::ActiveSceneChanged().AddFor(&worker, [](Engine::Scene*, Engine::Scene*) { OnSceneChange(); });
}

void FileWorker::OnSceneChange() { Memory::WriteToFile(); }

void FileWorker::OnApplicationPause(bool) { Memory::WriteToFile(); }

void FileWorker::OnApplicationQuit() { Memory::WriteToFile(); }
}  // namespace MemorySaveSystem::Samples::FileWorker
