#pragma once

#include <memory>

#include "engine/Core/Component.h"
#include "engine/Render/Mesh.h"

namespace Engine {

// Holds the mesh its object's MeshRenderer draws (shared with whoever else holds it).
class MeshFilter final : public Component {
public:
    const std::shared_ptr<Mesh>& GetSharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

    void Reflect(Reflector& reflector) override;
    std::string_view TypeName() const override { return "MeshFilter"; }

private:
    std::shared_ptr<Mesh> _mesh;
};
}  // namespace Engine
