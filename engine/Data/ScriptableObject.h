#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Core/Object.h"

namespace Engine {

// A shared data asset. Resources owns the ones it loads, one per resource path, for the whole run (until
// Resources::UnloadAll); Instantiate and CreateInstance hand out copies their caller owns.
// Hooks: OnLoad runs once the fields are read (from the file, or copied), OnUnload before Resources frees it.
class ScriptableObject : public Object {
public:
    ScriptableObject() = default;
    explicit ScriptableObject(std::string name) : Object(std::move(name)) {}

    // "FossilStats/Ammonite" for an asset from data/resources; empty for copies and code-made instances.
    const std::string& ResourcePath() const { return _resourcePath; }
    // True when loading it from its file reported an error (a field, a reference, its own checks, a save
    // key another asset has): an asset that is not what its file meant never stores over its records.
    bool LoadFailed() const { return _loadFailed; }

    // A fresh instance with its defaults, OnLoad already run.
    template <class T>
    static std::unique_ptr<T> CreateInstance() {
        static_assert(std::is_base_of_v<ScriptableObject, T>);
        auto instance = std::make_unique<T>();
        static_cast<ScriptableObject&>(*instance).OnLoad();
        return instance;
    }

protected:
    virtual void OnLoad() {}
    virtual void OnUnload() {}
    // The keys this asset stores its records under, known once it has loaded; two loaded assets may not
    // share one.
    virtual std::vector<std::string> SaveKeys() const { return {}; }

private:
    friend class Resources;
    friend std::unique_ptr<ScriptableObject> InstantiateAsset(const ScriptableObject& original);
    std::string _resourcePath;
    bool _loadFailed = false;
};

// A copy of the asset with its serialized fields, named "<name>(Clone)", OnLoad run; null when the asset's
// type is not registered (logged).
std::unique_ptr<ScriptableObject> InstantiateAsset(const ScriptableObject& original);

template <class T>
    requires std::is_base_of_v<ScriptableObject, T>
std::unique_ptr<T> Instantiate(const T& original) {
    std::unique_ptr<ScriptableObject> copy = InstantiateAsset(original);
    if (dynamic_cast<T*>(copy.get()) == nullptr) return nullptr;
    return std::unique_ptr<T>(static_cast<T*>(copy.release()));
}
}  // namespace Engine
