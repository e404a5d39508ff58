#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Data/Reflector.h"
#include "engine/Data/ScriptableObject.h"
#include "game/Core/Stone/StoneGroupStats.h"

namespace Core::Stone {

// One stone kind: the template of its visible stone (a resource path under Prefabs/, whose root carries a
// StoneMesh) and its group. A shared data asset under "StoneStats/"; its name is the id saves carry.
class StoneStats final : public Engine::ScriptableObject {
public:
    static inline const std::string ResourcesPath = "StoneStats/";

    const std::string& ID() const { return GetName(); }
    const std::string& Prefab() const { return stoneMesh_PREFAB; }
    Stone::StoneGroupStats* StoneGroupStats() const { return groupStats.Get(); }

    // The loaded kind with this name, or null: a saved id is only ever matched against loaded assets.
    static StoneStats* LoadFromResources(std::string_view id);
    static std::vector<StoneStats*> LoadFromResources();
    std::string ToString() const;

    void Reflect(Engine::Reflector& r) override {
        ScriptableObject::Reflect(r);
        r("stoneMesh_PREFAB", stoneMesh_PREFAB);
        r("groupStats", groupStats);
    }
    std::string_view TypeName() const override { return "StoneStats"; }

private:
    std::string stoneMesh_PREFAB;
    Engine::Ref<Stone::StoneGroupStats> groupStats;
};
}  // namespace Core::Stone
