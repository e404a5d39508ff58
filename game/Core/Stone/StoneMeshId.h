#pragma once

#include <string>

#include "engine/Data/Reflector.h"
#include "engine/Data/ScriptableObject.h"

namespace Core::Stone {

// One mesh a stone may take, with the id a save finds it by again. The id is baked into the data: an asset
// without one is a data error (a fresh id at every start would lose every stored rock's mesh).
class StoneMeshId final : public Engine::ScriptableObject {
public:
    static inline const std::string RESOURCES_PATH = "MeshIds";

    const std::string& ID() const { return _id; }
    // The mesh's art path under data/.
    const std::string& Mesh() const { return _mesh; }

    void Reflect(Engine::Reflector& r) override {
        ScriptableObject::Reflect(r);
        r("_id", _id);
        r("_mesh", _mesh);
    }
    std::string_view TypeName() const override { return "StoneMeshId"; }

protected:
    void OnLoad() override;

private:
    std::string _id;
    std::string _mesh;
};
}  // namespace Core::Stone
