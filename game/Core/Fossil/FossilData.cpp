/*
 * Reads a fossil kind's stats from data and finds kinds by id or all at once. The lookup by id
 * tests the name and then the file before loading, so an id left over from a removed kind ends in
 * null without reaching the load.
 */
#include "game/Core/Fossil/FossilData.h"

#include <filesystem>

#include "engine/Data/Reflector.h"
#include "engine/Data/Resources.h"

namespace Core::Fossil {

void FossilData::Reflect(Engine::Reflector& r) {
    ScriptableObject::Reflect(r);
    r("baseHealth", baseHealth);
    r("fragility", fragility);
    r("fossilMesh_PREFAB", fossilMesh_PREFAB);
}

FossilData* FossilData::LoadFromResources(std::string_view id) {
    if (id.empty() || id.find('/') != std::string_view::npos || id.find('\\') != std::string_view::npos ||
        id.find("..") != std::string_view::npos)
        return nullptr;
    std::string path = std::string(ResourcesPath) + std::string(id);
    if (!Engine::Resources::IsValidPath(path)) return nullptr;
    std::error_code error;
    // With the error_code argument a file system failure gives false instead of an exception, and
    // so also ends in null.
    if (!std::filesystem::is_regular_file(Engine::Resources::Folder() / (path + ".json"), error))
        return nullptr;
    return Engine::Resources::Load<FossilData>(path);
}

std::vector<FossilData*> FossilData::LoadFromResources() {
    std::string_view folder = ResourcesPath;
    // Drops the trailing slash, which the lookup by id needs for joining: LoadAll gets
    // "FossilStats".
    folder.remove_suffix(1);
    return Engine::Resources::LoadAll<FossilData>(folder);
}
}  // namespace Core::Fossil
