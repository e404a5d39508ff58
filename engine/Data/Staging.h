#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Core/Scene.h"

// Helpers shared by the scene-file loader and Instantiate: objects are built inactive in a hidden scene,
// then placed and woken only when they are complete.
namespace Engine::detail {
Scene& CreateStagingScene();
void DiscardStagingScene(uint64_t handle);
// An inactive root object in the staging scene.
GameObject& CreateStagedRoot(std::string name, Scene& staging);
// Moves a staged root under the parent (local pose kept) or to the active scene, then activates it if asked.
void PlaceStaged(GameObject& root, bool active, Transform* parent);
Component* FindComponent(const GameObject& object, std::string_view type);
GameObject* FindChild(GameObject& from, std::string_view path);
bool ReadFile(const std::filesystem::path& file, std::string& out);
}  // namespace Engine::detail
