#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Data/ScriptableObject.h"

namespace Core::Fossil {

// A fossil kind: a shared data asset under "FossilStats/", owned by Resources. Its name is its identity in
// every fossil record.
class FossilData : public Engine::ScriptableObject {
public:
    static constexpr std::string_view ResourcesPath = "FossilStats/";

    float BaseHealth() const { return baseHealth; }
    float Fragility() const { return fragility; }
    // Resource path of the fossil's model template (a FossilMesh at its root); empty when none is set.
    const std::string& FossilMesh_PREFAB() const { return fossilMesh_PREFAB; }
    const std::string& ID() const { return GetName(); }

    // The kind named id, or null. Ids come from save files, so only plain names inside the folder are looked
    // up: anything with a path separator or dots is no kind. Nothing is logged for an unknown id.
    static FossilData* LoadFromResources(std::string_view id);
    static std::vector<FossilData*> LoadFromResources();

    void Reflect(Engine::Reflector& r) override;

protected:
    float baseHealth = 3;
    float fragility = 0.1f;
    std::string fossilMesh_PREFAB;
};
}  // namespace Core::Fossil
