#pragma once

#include <memory>
#include <string>

#include "engine/Audio/AudioClip.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/Sprite.h"

namespace Core::Fossil {

// Generated art named by data: paths relative to the content folder ("art/sprites/fossils/ammonite.png").
// Sprites and meshes come from the engine's shared art cache; clips are read on each call and kept by the
// caller. An empty path gives null quietly; a path that leaves the content folder or a file that does not
// read gives null with the path and the asking object in the log.
struct ArtFiles {
    static std::shared_ptr<Engine::Sprite> LoadSprite(const std::string& path, const Engine::Object* context);
    static std::shared_ptr<Engine::AudioClip> LoadClip(const std::string& path,
                                                       const Engine::Object* context);
    static std::shared_ptr<Engine::Mesh> LoadMesh(const std::string& path, const Engine::Object* context);
};
}  // namespace Core::Fossil
