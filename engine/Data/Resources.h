#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Data/ScriptableObject.h"

namespace Engine {
class DataContext;

// Data assets from data/resources/<path>.json: {"type": "<registered asset type>", "<field>": value, ...}.
// One instance per path for the whole run, owned here; the asset's name is the file's stem. Pointers stay
// valid until UnloadAll. Template files (under Prefabs/) are not assets.
// A bad field logs an error with the file and field and keeps its default; a missing file, bad JSON or an
// unknown type gives null. Every error of the run is also kept in Errors() for the data lint.
class Resources {
public:
    static constexpr std::string_view TEMPLATE_FOLDER = "Prefabs";

    template <class T>
    static T* Load(std::string_view path) {
        ScriptableObject* asset = LoadObject(path);
        if (asset == nullptr) return nullptr;
        T* typed = dynamic_cast<T*>(asset);
        if (typed == nullptr) Log::Error("Asset '" + std::string(path) + "' is not of the requested type", asset);
        return typed;
    }
    // Every asset of the type (or derived) under the folder ("" for all), in path order.
    template <class T>
    static std::vector<T*> LoadAll(std::string_view folder = {}) {
        std::vector<T*> found;
        for (ScriptableObject* asset : LoadAllObjects(folder))
            if (T* typed = dynamic_cast<T*>(asset)) found.push_back(typed);
        return found;
    }

    // Errors go to the log and Errors(), and also to the context when one is given (a referring file).
    static ScriptableObject* LoadObject(std::string_view path, DataContext* referrer = nullptr);
    static std::vector<ScriptableObject*> LoadAllObjects(std::string_view folder = {});
    // Resource paths of the asset files under the folder, sorted; templates left out.
    static std::vector<std::string> AssetPaths(std::string_view folder = {});
    static std::filesystem::path Folder();
    // A resource path is relative, with '/' separators, no ".." and no extension.
    static bool IsValidPath(std::string_view path);

    static const std::vector<std::string>& Errors();
    static void ClearErrors();
    static void ReportError(const std::string& error);

    // OnUnload on every loaded asset (last loaded first), then frees them. Tests call it between cases.
    static void UnloadAll();
};
}  // namespace Engine
