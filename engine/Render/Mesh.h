#pragma once

#include <memory>
#include <string>

#include "engine/Core/Object.h"
#include "engine/Geometry/MeshData.h"

namespace Engine {

// A mesh the renderers draw: the geometry's MeshData plus a version the back end watches to re-upload.
// Shared by the mesh filters that show it.
class Mesh final : public Object, public std::enable_shared_from_this<Mesh> {
public:
    explicit Mesh(std::string name = "Mesh");
    Mesh(MeshData data, std::string name = "Mesh");
    ~Mesh() override;

    const MeshData& GetData() const { return _data; }
    void SetData(MeshData data);
    // Edit in place, then call MarkModified.
    MeshData& EditData() { return _data; }
    void MarkModified();
    uint64_t Version() const { return _version; }

    int SubMeshCount() const { return static_cast<int>(_data.Submeshes.size()); }
    const Bounds& GetBounds() const { return _data.MeshBounds; }

    std::string_view TypeName() const override { return "Mesh"; }

private:
    MeshData _data;
    uint64_t _version = 1;
};
}  // namespace Engine
