/*
 * Loads textures, sprites and meshes from the content folder and shares one instance per path. A
 * loader looks in its map first, then checks the path, reads the file and stores the result once
 * everything has worked. LoadSprite builds on LoadTexture, so a sprite also puts its picture in
 * the texture map. Stored resources are entered by address in a second map, which PathOf reads.
 * The maps have no lock, so calls must not overlap between threads.
 */
#include "engine/Render/ArtCache.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "engine/Core/Paths.h"
#include "engine/Data/Json.h"
#include "engine/Geometry/ObjFile.h"

namespace Engine {
namespace {
// std::less<> lets the maps be searched by string_view without building a string for it.
struct Store {
    std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textures;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
    std::map<std::string, std::shared_ptr<Mesh>, std::less<>> meshes;
    // Raw addresses, valid as keys because the maps above hold the same objects alive; an entry
    // must not outlive its resource there.
    std::map<const Object*, std::string> paths;
};

// Never destroyed: textures and meshes tell the render back end when they go, which must not happen after
// the back end's own statics are gone at exit.
Store& Art() {
    static Store& store = *new Store();
    return store;
}

bool Fail(std::string* error, std::string message) {
    if (error != nullptr) *error = std::move(message);
    return false;
}

// Returns nullptr rather than false, so one line can set the reason and leave a loader of any
// pointer type.
std::nullptr_t Missing(std::string* error, std::string message) {
    Fail(error, std::move(message));
    return nullptr;
}

// The error_code overload reports trouble as false instead of throwing. An empty file counts as
// read and gives no bytes.
bool ReadBytes(const std::filesystem::path& file, std::vector<uint8_t>& bytes) {
    std::error_code code;
    if (!std::filesystem::is_regular_file(file, code)) return false;
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool CheckPath(std::string_view path, std::string* error) {
    if (ArtCache::IsValidPath(path)) return true;
    return Fail(error, "'" + std::string(path) + "' is not a path under the content folder");
}

// The border for the picture from the slices.json beside it, as the sprite takes it (left, bottom, right, top);
// zero when the folder has no such file or the file no entry.
bool ReadBorder(std::string_view path, glm::vec4& border, std::string* error) {
    border = glm::vec4(0);
    std::filesystem::path picture(path);
    std::filesystem::path slicesPath = picture.parent_path() / "slices.json";
    std::filesystem::path file = Paths::ContentFolder() / slicesPath;
    std::error_code code;
    // Slicing is optional, so a missing file is success with a zero border; only a file that is
    // there and wrong fails the sprite.
    if (!std::filesystem::exists(file, code)) return true;
    std::vector<uint8_t> bytes;
    Json slices;
    std::string problem;
    if (!ReadBytes(file, bytes)) return Fail(error, "'" + slicesPath.generic_string() + "' does not read");
    if (!ParseJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), slices, &problem))
        return Fail(error, "'" + slicesPath.generic_string() + "': " + problem);
    // Entries go by file name without extension: "button.png" looks for "button".
    std::string name = picture.stem().string();
    if (!slices.is_object() || !slices.contains(name)) return true;
    const Json& entry = slices[name];
    const Json* values = entry.is_object() && entry.contains("border") ? &entry["border"] : nullptr;
    bool ok = values != nullptr && values->is_array() && values->size() == 4;
    // Stops at the first bad value, and tests for a number before get, which would throw on
    // another type.
    for (size_t i = 0; ok && i < 4; ++i) ok = (*values)[i].is_number() && (*values)[i].get<double>() >= 0;
    if (!ok)
        return Fail(error, "'" + slicesPath.generic_string() + "', '" + name +
                               "': expected {\"border\": [left, top, right, bottom]} in pixels");
    auto at = [values](size_t i) { return (*values)[i].get<float>(); };
    // The file lists top before bottom and the sprite takes bottom first: [1, 2, 3, 4] becomes (1,
    // 4, 3, 2).
    border = glm::vec4(at(0), at(3), at(2), at(1));
    return true;
}
}  // namespace

bool ArtCache::IsValidPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.back() == '/' || path.find('\\') != std::string_view::npos)
        return false;
    size_t start = 0;
    // After the last part start is one past the size, which ends the loop. A doubled slash gives
    // an empty part and is refused.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::shared_ptr<Texture2D> ArtCache::LoadTexture(std::string_view path, std::string* error) {
    Store& store = Art();
    // A hit needs no path check, since only checked paths get into the map.
    if (auto it = store.textures.find(path); it != store.textures.end()) return it->second;
    if (!CheckPath(path, error)) return nullptr;
    std::filesystem::path file = Paths::ContentFolder() / std::filesystem::path(path);
    std::vector<uint8_t> bytes;
    if (!ReadBytes(file, bytes)) return Missing(error, "no picture '" + std::string(path) + "'");
    auto texture = std::make_shared<Texture2D>(0, 0, file.stem().string());
    if (!texture->LoadImageOnUse(std::move(bytes)))
        return Missing(error, "'" + std::string(path) + "' is not a picture");
    store.textures.emplace(std::string(path), texture);
    store.paths[texture.get()] = std::string(path);
    return texture;
}

std::shared_ptr<Sprite> ArtCache::LoadSprite(std::string_view path, std::string* error) {
    Store& store = Art();
    if (auto it = store.sprites.find(path); it != store.sprites.end()) return it->second;
    glm::vec4 border;
    // The border is read before the picture, so a broken slices.json fails the sprite without
    // loading a texture.
    if (!CheckPath(path, error) || !ReadBorder(path, border, error)) return nullptr;
    std::shared_ptr<Texture2D> texture = LoadTexture(path, error);
    if (!texture) return nullptr;
    Sprite::Rect rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    std::shared_ptr<Sprite> sprite = Sprite::Create(texture, rect, glm::vec2(0.5f), 100.0f, border);
    sprite->SetName(texture->GetName());
    store.sprites.emplace(std::string(path), sprite);
    store.paths[sprite.get()] = std::string(path);
    return sprite;
}

std::shared_ptr<Mesh> ArtCache::LoadMesh(std::string_view path, std::string* error) {
    Store& store = Art();
    if (auto it = store.meshes.find(path); it != store.meshes.end()) return it->second;
    if (!CheckPath(path, error)) return nullptr;
    std::filesystem::path file = Paths::ContentFolder() / std::filesystem::path(path);
    if (!std::filesystem::is_regular_file(file)) return Missing(error, "no mesh '" + std::string(path) + "'");
    ObjReadResult read = ReadObjFile(file);
    if (!read) return Missing(error, "mesh '" + std::string(path) + "' does not read: " + read.Error);
    auto mesh = std::make_shared<Mesh>(std::move(read.Value->Mesh), file.stem().string());
    store.meshes.emplace(std::string(path), mesh);
    store.paths[mesh.get()] = std::string(path);
    return mesh;
}

// The pointer is only compared, never followed, so null just gives the empty text.
std::string ArtCache::PathOf(const Object* resource) {
    const Store& store = Art();
    auto it = store.paths.find(resource);
    return it == store.paths.end() ? std::string() : it->second;
}

void ArtCache::Clear() {
    Store& store = Art();
    // The addresses go before the resources do; a freed address could be reused by a new object,
    // which would then be given the old path.
    store.paths.clear();
    store.sprites.clear();
    store.meshes.clear();
    store.textures.clear();
}
}  // namespace Engine
