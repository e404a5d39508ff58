/*
 * Ties Memory's file access to the life of the game: Init reads once and creates the object whose
 * callbacks do the writing from then on.
 */
#include "game/Core/GameSaver/GameSaver.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "libs/MemorySaveSystem/Memory.h"

namespace MemorySaveSystem {

void GameSaver::Init() {
    Memory::ReadFromFile();
    auto& object = Engine::GameObject::Create(OBJECT_NAME);
    // Otherwise the saver would go away with the scene it was created in.
    object.DontDestroyOnLoad();
    auto& saver = object.AddComponent<GameSaver>();
    Engine::World::ActiveSceneChanged().AddFor(&saver,
                                               [](Engine::Scene*, Engine::Scene*) { OnSceneChange(); });
}

void GameSaver::OnSceneChange() {
    Memory::WriteToFile();
}

void GameSaver::OnApplicationPause(bool) {
    Memory::WriteToFile();
}

void GameSaver::OnApplicationQuit() {
    Memory::WriteToFile();
}
}  // namespace MemorySaveSystem
