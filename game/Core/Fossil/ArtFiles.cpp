/*
 * Turns paths from data into sprites, sounds and meshes, and a failed read into null plus a log
 * entry, so callers only have to test the pointer. Sprites and meshes hand their path to the art
 * cache, while clips go through Resolve, which checks it and builds the full path for the WAV
 * loader.
 */
#include "game/Core/Fossil/ArtFiles.h"

#include <filesystem>
#include <optional>

#include "engine/Core/Log.h"
#include "engine/Core/Paths.h"
#include "engine/Render/ArtCache.h"

namespace Core::Fossil {
namespace {
std::optional<std::filesystem::path> Resolve(const std::string& path, const Engine::Object* context) {
    if (path.empty()) return std::nullopt;
    std::filesystem::path relative(path);
    // Joining an absolute path with / would discard the content folder, so it is refused before
    // the join.
    bool inside = !relative.is_absolute();
    // Compares whole parts: "art/../x.wav" is refused although it would stay inside, while a file
    // named "a..b.wav" passes.
    for (const auto& part : relative) inside = inside && part != "..";
    if (!inside) {
        Engine::Log::Error("Art path '" + path + "' is outside the content folder", context);
        return std::nullopt;
    }
    return Engine::Paths::ContentFolder() / relative;
}
}  // namespace

std::shared_ptr<Engine::Sprite> ArtFiles::LoadSprite(const std::string& path, const Engine::Object* context) {
    if (path.empty()) return nullptr;
    std::string error;
    auto sprite = Engine::ArtCache::LoadSprite(path, &error);
    if (!sprite) Engine::Log::Error("Sprite '" + path + "' does not read: " + error, context);
    return sprite;
}

std::shared_ptr<Engine::AudioClip> ArtFiles::LoadClip(const std::string& path,
                                                      const Engine::Object* context) {
    auto file = Resolve(path, context);
    // Resolve has already logged a refused path, so nothing is added here.
    if (!file) return nullptr;
    std::string error;
    auto clip = Engine::AudioClip::LoadWav(*file, &error);
    if (!clip) Engine::Log::Error("Sound '" + path + "' does not read: " + error, context);
    return clip;
}

std::shared_ptr<Engine::Mesh> ArtFiles::LoadMesh(const std::string& path, const Engine::Object* context) {
    if (path.empty()) return nullptr;
    std::string error;
    auto mesh = Engine::ArtCache::LoadMesh(path, &error);
    if (!mesh) Engine::Log::Error("Mesh '" + path + "' does not read: " + error, context);
    return mesh;
}
}  // namespace Core::Fossil
