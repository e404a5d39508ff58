#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/MeshFilter.h"

namespace Core::FossilAndStone {

// Merges the meshes of its object's active descendants into one multi-material mesh shown by the object's
// own MeshFilter and MeshRenderer (made when missing). Children are never changed: their renderers may be
// off (undamaged fragments are drawn only through the merged mesh) and they stay where they are.
class MeshCombiner : public Engine::Component {
public:
    // Filters left out of the next merges (a rock's damaged fragments, which draw themselves).
    void SetMeshFiltersToSkip(std::vector<Engine::Ref<Engine::MeshFilter>> skip) { _skip = std::move(skip); }
    bool CombineInactiveChildren() const { return false; }
    bool GenerateMultiMaterial() const { return true; }
    bool DestroyCombinedChildren() const { return false; }
    bool DeactivateCombinedChildren() const { return false; }

    // Replaces the previous merged mesh, which its renderer then no longer holds.
    void CombineMeshes();
    const std::shared_ptr<Engine::Mesh>& CombinedMesh() const { return _combined; }

    std::string_view TypeName() const override { return "MeshCombiner"; }

private:
    std::vector<Engine::Ref<Engine::MeshFilter>> _skip;
    std::shared_ptr<Engine::Mesh> _combined;
};
}  // namespace Core::FossilAndStone
