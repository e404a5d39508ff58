#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Scene.h"
#include "engine/Data/Reflector.h"

// Scene and template files.
//
// Scene: data/scenes/<name>.json                   Template: data/resources/Prefabs/<name>.json
//   {"objects": [ <object>, ... ]}                   <object> (its root)
//
// <object>:
//   {"name": "Player", "active": true, "layer": 0 or "Stone",
//    "transform": {"position": [0, 1, 0], "rotation": [0, 90, 0] (Euler degrees), "scale": [1, 1, 1]},
//    "components": [{"type": "Mover", "_speed": 3, "_target": {"ref": "Enemy"}}],    only changed fields
//    "children": [ <object>, ... ]}
// or a template instance:
//   {"template": "Prefabs/Rock", "overrides": {"name": "Rock 2", "active": ..., "layer": ..., "transform": {...},
//     "components": {"RockView": {"_health": 3}},       fields of the root's first component of that type
//     "children": {"Mesh/Shine": { <overrides> }}}}      the same, for an object under the root
//
// References: {"ref": "Path/To/Object"} (first match by name at each step; in a scene the first part names a
// root, in a template the path is relative to the template's root and "." is the root itself), optionally
// with "component": "<registered type>"; without it the object or its first component that fits the field;
// {"asset": "FossilStats/X"} for data assets. Editor-event fields: [{"target": <ref>, "method": "Name",
// "argument": <constant>}], the method registered for the target's type (see TypeRegistry).
//
// Loading builds everything off-scene and inactive, checks every type, field, reference, asset and method,
// and only then moves the objects into the scene and activates them; on any error nothing is placed, and
// each error names the file, the object and the field.
namespace Engine {
class StagedBuild;

class SceneFile {
public:
    class Staged;

    static std::filesystem::path PathOf(std::string_view sceneName);
    // Reads and builds the scene's objects, inactive and off-scene; see Staged.
    static std::unique_ptr<Staged> Stage(std::string_view sceneName);
    static std::unique_ptr<Staged> StageJson(const Json& scene, std::string fileForMessages);
    // Stage and commit in one step. False with the errors (also logged) when anything is wrong.
    static bool Load(std::string_view sceneName, Scene& scene, std::vector<std::string>* errors = nullptr);
};

// Objects built from a file and checked, waiting in a hidden staging scene. Destroying it without Commit
// discards them (no hook of theirs runs).
class SceneFile::Staged {
public:
    ~Staged();
    Staged(const Staged&) = delete;
    Staged& operator=(const Staged&) = delete;

    bool Ok() const { return _errors.empty(); }
    const std::vector<std::string>& Errors() const { return _errors; }
    // The hidden scene the objects wait in (0 once committed or discarded).
    uint64_t StagingHandle() const { return _staging; }
    // Moves the root objects into the scene, then activates them in file order (Awake and OnEnable run now).
    // Only when Ok; returns the roots.
    std::vector<GameObject*> Commit(Scene& scene);

private:
    friend class SceneFile;
    friend class Templates;
    friend class StagedBuild;
    Staged() = default;
    void Discard();

    uint64_t _staging = 0;
    std::vector<std::pair<ObjectHandle, bool>> _roots;
    std::vector<std::string> _errors;
};

// Templates (data/resources/Prefabs/...) made at run time.
class Templates {
public:
    // A new copy of the template named "<name>(Clone)", under the parent or at the active scene's roots;
    // null (errors logged) when the template or anything it uses is wrong.
    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
    // Builds the template and throws it away; the errors found.
    static std::vector<std::string> Check(std::string_view path);
    // Resource paths of every template file, sorted.
    static std::vector<std::string> Paths();
};
}  // namespace Engine
