#include "game/Core/Fossil/ArtFiles.h"

#include <filesystem>
#include <map>
#include <optional>

#include "engine/Core/Log.h"
#include "engine/Core/Paths.h"
#include "engine/Geometry/ObjFile.h"

namespace Core::Fossil {
namespace {
std::optional<std::filesystem::path> Resolve(const std::string& path, const Engine::Object* context) {
    if (path.empty()) return std::nullopt;
    std::filesystem::path relative(path);
    bool inside = !relative.is_absolute();
    for (const auto& part : relative) inside = inside && part != "..";
    if (!inside) {
        Engine::Log::Error("Art path '" + path + "' is outside the content folder", context);
        return std::nullopt;
    }
    return Engine::Paths::ContentFolder() / relative;
}
}  // namespace

std::shared_ptr<Engine::Sprite> ArtFiles::LoadSprite(const std::string& path, const Engine::Object* context) {
    auto file = Resolve(path, context);
    if (!file) return nullptr;
    auto texture = Engine::Texture2D::LoadPNG(*file);
    if (!texture) {
        Engine::Log::Error("Sprite '" + path + "' does not read", context);
        return nullptr;
    }
    return Engine::Sprite::FromTexture(std::move(texture));
}

std::shared_ptr<Engine::AudioClip> ArtFiles::LoadClip(const std::string& path, const Engine::Object* context) {
    auto file = Resolve(path, context);
    if (!file) return nullptr;
    std::string error;
    auto clip = Engine::AudioClip::LoadWav(*file, &error);
    if (!clip) Engine::Log::Error("Sound '" + path + "' does not read: " + error, context);
    return clip;
}

std::shared_ptr<Engine::Mesh> ArtFiles::LoadMesh(const std::string& path, const Engine::Object* context) {
    // Kept for the whole process and never destroyed, so no mesh outlives the object registry at exit.
    static auto& cache = *new std::map<std::string, std::shared_ptr<Engine::Mesh>, std::less<>>();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto file = Resolve(path, context);
    if (!file) return nullptr;
    Engine::ObjReadResult read = Engine::ReadObjFile(*file);
    if (!read) {
        Engine::Log::Error("Mesh '" + path + "' does not read: " + read.Error, context);
        return nullptr;
    }
    auto mesh = std::make_shared<Engine::Mesh>(std::move(read.Value->Mesh), file->stem().string());
    cache.emplace(path, mesh);
    return mesh;
}
}  // namespace Core::Fossil
