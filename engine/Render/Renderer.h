#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Geometry/MeshData.h"
#include "engine/Render/Material.h"
#include "engine/Render/RenderBackend.h"

namespace Engine {

// Base of the components that draw into cameras. Its materials are shared; GetMaterial makes the
// renderer's own copy on first use (so a tint changes this renderer only).
class Renderer : public Component {
public:
    const std::shared_ptr<Material>& GetSharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& GetSharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // This renderer's own copy of its first material.
    Material* GetMaterial();
    // This renderer's own copies of all its materials, made on first use.
    std::vector<Material*> GetMaterials();

    int GetSortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // The sorting order; MeshRenderer adds its materials (a sprite renderer draws with its own).
    void Reflect(Reflector& reflector) override;

    virtual Bounds GetBounds() const = 0;
    // Appends what this renderer draws this frame; returns whether it is blended (drawn after the opaque).
    virtual bool CollectDrawCalls(std::vector<DrawCall>& out) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    static Bounds TransformBounds(const Bounds& local, const glm::mat4& model);

    std::vector<std::shared_ptr<Material>> _materials;
    int _sortingOrder = 0;

private:
    bool _ownsFirstMaterial = false;
    bool _ownsAllMaterials = false;
};
}  // namespace Engine
