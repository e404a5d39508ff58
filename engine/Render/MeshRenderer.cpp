/*
 * Turns the neighbouring MeshFilter's mesh into one draw call per submesh, looking the filter up
 * on every call so a swapped mesh shows at once.
 */
#include "engine/Render/MeshRenderer.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Render/MeshFilter.h"
#include "engine/Render/RenderCodecs.h"

namespace Engine {

void MeshRenderer::Reflect(Reflector& r) {
    Renderer::Reflect(r);
    r("_materials", _materials);
}

Bounds MeshRenderer::GetBounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    // Without a mesh the bounds are default-constructed.
    if (!filter || !filter->GetSharedMesh()) return {};
    return TransformBounds(filter->GetSharedMesh()->GetBounds(), GetTransform().LocalToWorldMatrix());
}

bool MeshRenderer::CollectDrawCalls(std::vector<DrawCall>& out) const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->GetSharedMesh() || _materials.empty()) return false;
    const Mesh& mesh = *filter->GetSharedMesh();
    bool transparent = false;
    for (int i = 0; i < mesh.SubMeshCount(); ++i) {
        // With two materials and four submeshes the indices run 0, 1, 1, 1. The empty check above
        // keeps size() - 1 from wrapping.
        const Material* material = _materials[std::min<size_t>(i, _materials.size() - 1)].get();
        // An empty slot skips its submesh.
        if (!material) continue;
        // One blended material makes the whole renderer sort as transparent.
        transparent = transparent || material->IsTransparent();
        out.push_back(DrawCall{&mesh, i, material, GetTransform().LocalToWorldMatrix(), Colors::White});
    }
    return transparent;
}
}  // namespace Engine
