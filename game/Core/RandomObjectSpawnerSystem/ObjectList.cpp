/*
 * Copies the template paths out of the weighted list and checks each of them on load. A bad entry
 * is reported with its index but stays in the list.
 */
#include "game/Core/RandomObjectSpawnerSystem/ObjectList.h"

#include <filesystem>

#include "engine/Data/Reflector.h"
#include "engine/Data/Resources.h"

namespace Core::RandomObjectSpawnerSystem {

std::vector<std::string> ObjectList::Valeus() const {
    std::vector<std::string> values;
    for (const auto& entry : _prefabs.Values()) values.push_back(entry.Object);
    return values;
}

void ObjectList::OnLoad() {
    // The report names the list's own file, so a list without a resource path is not checked.
    if (ResourcePath().empty()) return;
    const auto& entries = _prefabs.Values();
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string& path = entries[i].Object;
        // The tests run left to right, so the disk is touched only for a valid path inside the
        // template folder. Entries omit the .json ending.
        const bool isTemplate =
            Engine::Resources::IsValidPath(path) &&
            path.starts_with(std::string(Engine::Resources::TEMPLATE_FOLDER) + "/") &&
            std::filesystem::is_regular_file(Engine::Resources::Folder() / (path + ".json"));
        if (!isTemplate)
            Engine::Resources::ReportError(ResourcePath() + ".json: _prefabs._gameObjects[" +
                                           std::to_string(i) + "].Object: '" + path + "' is not a template");
    }
}

void ObjectList::Reflect(Engine::Reflector& r) {
    ScriptableObject::Reflect(r);
    r("_prefabs", _prefabs);
}
}  // namespace Core::RandomObjectSpawnerSystem
