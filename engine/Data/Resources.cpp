/*
 * Turns JSON files in the resources folder into asset objects and keeps them in one process-wide
 * store, keyed by path. A load checks the cache, then the failed set, then reads and parses the
 * file, creates the registered type, reads its fields, runs OnLoad and claims its save keys. An
 * asset with bad fields stays cached but marked as failed, while a path that yields no object is
 * remembered and gives null from then on. UnloadAll empties both records, so the next load reads
 * the disk again.
 */
#include "engine/Data/Resources.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "engine/Core/Paths.h"
#include "engine/Data/Json.h"
#include "engine/Data/Staging.h"
#include "engine/Data/TypeRegistry.h"

namespace Engine {
namespace {
struct Store {
    std::map<std::string, std::unique_ptr<ScriptableObject>, std::less<>> assets;
    std::vector<ScriptableObject*> loadOrder;
    // Paths that failed for good this run, so every caller sees the same null without re-reading.
    std::set<std::string, std::less<>> failed;
    std::vector<std::string> errors;
    // The asset whose OnLoad runs: errors reported meanwhile are its own.
    ScriptableObject* loading = nullptr;
    // Save keys of the loaded assets, to the asset that has each.
    std::map<std::string, ScriptableObject*, std::less<>> saveKeys;
};

// Built on first use, so a call made during static initialisation already finds a constructed
// store.
Store& State() {
    static Store store;
    return store;
}

}  // namespace

std::filesystem::path Resources::Folder() { return Paths::ContentFolder() / "resources"; }

bool Resources::IsValidPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    size_t start = 0;
    while (start <= path.size()) {
        // "a/b" gives the parts "a" and "b", then start becomes 4, past the size of 3, and the
        // loop ends. "a//b" gives an empty part and is refused.
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == ".." || part.find('\\') != std::string_view::npos) return false;
        start = end + 1;
    }
    return true;
}

void Resources::ReportError(const std::string& error) {
    Log::Error(error);
    State().errors.push_back(error);
    // A nested load that fails inside an OnLoad also comes through here, so the asset that asked
    // for it is marked as failed too.
    if (State().loading != nullptr) State().loading->_loadFailed = true;
}

const std::vector<std::string>& Resources::Errors() { return State().errors; }
void Resources::ClearErrors() { State().errors.clear(); }

ScriptableObject* Resources::LoadObject(std::string_view path, DataContext* referrer) {
    Store& store = State();
    // A hit may be an asset whose own load is still running further up the stack, with fields not
    // yet read.
    if (auto it = store.assets.find(path); it != store.assets.end()) return it->second.get();
    if (store.failed.count(path) != 0) return nullptr;

    std::string display = "resources/" + std::string(path) + ".json";
    // Ends a load before any object exists. The path goes into the failed set, so the message is
    // reported once and later calls return null quietly.
    auto fail = [&](const std::string& message) -> ScriptableObject* {
        std::string error = display + ": " + message;
        ReportError(error);
        if (referrer != nullptr) referrer->errors.push_back(error);
        store.failed.emplace(path);
        return nullptr;
    };
    if (!IsValidPath(path)) return fail("not a valid resource path");
    std::string text;
    if (!detail::ReadFile(Folder() / (std::string(path) + ".json"), text)) return fail("no such asset");
    Json json;
    std::string parseError;
    if (!ParseJson(text, json, &parseError)) return fail(parseError);
    if (!json.is_object() || !json.contains("type") || !json["type"].is_string())
        return fail("an asset needs a \"type\"");
    std::string typeName = json["type"].get<std::string>();
    const TypeInfo* info = TypeRegistry::Find(typeName);
    // The static_cast below relies on this kind check.
    if (info == nullptr || info->kind != TypeKind::Asset) return fail("field 'type': unknown asset type '" + typeName + "'");
    if (!info->create) return fail("field 'type': asset type '" + typeName + "' is abstract");

    std::unique_ptr<Object> made = info->create();
    auto* asset = static_cast<ScriptableObject*>(made.release());
    // "Items/Sword" is named "Sword"; a path without a slash is the name itself.
    size_t slash = path.rfind('/');
    asset->SetName(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
    asset->_resourcePath = std::string(path);
    // Cached before its fields are read, so assets that refer to each other resolve.
    store.assets.emplace(std::string(path), std::unique_ptr<ScriptableObject>(asset));
    store.loadOrder.push_back(asset);

    DataContext context(display, true);
    ReadFields(json, *asset, context, {"type"});
    // These bypass ReportError, which would blame the asset whose OnLoad is running instead of
    // this one.
    for (const std::string& error : context.errors) {
        Log::Error(error, asset);
        store.errors.push_back(error);
    }
    if (!context.Ok()) asset->_loadFailed = true;
    // OnLoad may load further assets, so the outer asset is put back afterwards and nested loads
    // each collect their own errors.
    ScriptableObject* outer = std::exchange(store.loading, asset);
    asset->OnLoad();
    store.loading = outer;
    for (const std::string& key : asset->SaveKeys()) {
        // emplace leaves an existing entry alone, so the first asset to claim a key keeps it.
        auto [it, added] = store.saveKeys.emplace(key, asset);
        if (added) continue;
        // Both would store over one record; the later one is the error and stores nothing.
        asset->_loadFailed = true;
        std::string error = display + ": object '" + asset->GetName() + "': save key '" + key +
                            "' is already used by resources/" + it->second->ResourcePath() + ".json";
        Log::Error(error, asset);
        store.errors.push_back(error);
    }
    return asset;
}

std::vector<std::string> Resources::AssetPaths(std::string_view folder) {
    std::vector<std::string> paths;
    std::filesystem::path root = Folder();
    std::filesystem::path start = folder.empty() ? root : root / std::string(folder);
    std::error_code ec;
    if (!std::filesystem::is_directory(start, ec)) return paths;
    // The error_code forms do not throw; a failed step ends the walk and the paths found so far
    // are returned.
    for (auto it = std::filesystem::recursive_directory_iterator(start, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        // The walk's paths start with root as written, so the name needs no look at the disk (relative()
        // resolved every path, thousands of failing readlink calls at start-up).
        std::string relative = it->path().lexically_relative(root).replace_extension().generic_string();
        // Matches only at the start: "Prefabs/Enemy" is skipped, "Items/Prefabs/Enemy" is kept.
        if (relative.rfind(std::string(TEMPLATE_FOLDER) + "/", 0) == 0) continue;
        paths.push_back(std::move(relative));
    }
    // Directory order is unspecified; sorting makes LoadAllObjects load in the same order on each
    // machine.
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::vector<ScriptableObject*> Resources::LoadAllObjects(std::string_view folder) {
    std::vector<ScriptableObject*> assets;
    for (const std::string& path : AssetPaths(folder))
        if (ScriptableObject* asset = LoadObject(path)) assets.push_back(asset);
    return assets;
}

void Resources::UnloadAll() {
    Store& store = State();
    // OnUnload runs for the whole list before anything is freed, so an asset may still use another
    // one there. An asset enters the list before its fields are read, so assets loaded by those
    // fields are unloaded before it. Errors() is left as it was.
    for (auto it = store.loadOrder.rbegin(); it != store.loadOrder.rend(); ++it) (*it)->OnUnload();
    store.loadOrder.clear();
    store.saveKeys.clear();
    store.assets.clear();
    store.failed.clear();
}
}  // namespace Engine
