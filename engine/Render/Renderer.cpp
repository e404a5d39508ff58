/*
 * Keeps a renderer's material list, turns shared materials into private copies on demand, and
 * lists the renderer with Graphics while it is enabled. One flag records that slot 0 is already a
 * private copy, the other that the whole list is. Both setters clear the flags, so the next
 * GetMaterial or GetMaterials clones again, and raw pointers from earlier calls may no longer be
 * valid.
 */
#include "engine/Render/Renderer.h"

#include "engine/Render/Graphics.h"
#include "engine/Render/RenderCodecs.h"

namespace Engine {

const std::shared_ptr<Material>& Renderer::GetSharedMaterial() const {
    // The function returns a reference, so an empty list needs a null pointer that outlives the
    // call.
    static const std::shared_ptr<Material> none;
    return _materials.empty() ? none : _materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (_materials.empty())
        _materials.push_back(std::move(material));
    else
        _materials.front() = std::move(material);
    _ownsFirstMaterial = false;
    _ownsAllMaterials = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    _materials = std::move(materials);
    _ownsFirstMaterial = false;
    _ownsAllMaterials = false;
}

Material* Renderer::GetMaterial() {
    if (_materials.empty()) _materials.push_back(std::make_shared<Material>());
    // Later calls return the same copy until a setter clears the flag. A null first slot gets a
    // default material, so the result is not null.
    if (!_ownsFirstMaterial) {
        if (_materials.front()) _materials.front() = _materials.front()->Clone();
        else _materials.front() = std::make_shared<Material>();
        _ownsFirstMaterial = true;
    }
    return _materials.front().get();
}

std::vector<Material*> Renderer::GetMaterials() {
    if (!_ownsAllMaterials) {
        // Skips slot 0 when GetMaterial has already copied it, which keeps that pointer valid:
        // with three materials, only slots 1 and 2 are cloned then.
        for (size_t i = _ownsFirstMaterial ? 1 : 0; i < _materials.size(); ++i)
            _materials[i] = _materials[i] ? _materials[i]->Clone() : std::make_shared<Material>();
        _ownsFirstMaterial = _ownsAllMaterials = true;
    }
    std::vector<Material*> own;
    own.reserve(_materials.size());
    for (const auto& material : _materials) own.push_back(material.get());
    return own;
}

void Renderer::Reflect(Reflector& r) {
    Component::Reflect(r);
    r("_sortingOrder", _sortingOrder);
}

void Renderer::OnEnable() { Graphics::Add(this); }
void Renderer::OnDisable() { Graphics::Remove(this); }

Bounds Renderer::TransformBounds(const Bounds& local, const glm::mat4& model) {
    Bounds out;
    // An empty box has no real corners to transform, so the result stays empty.
    if (local.IsEmpty()) return out;
    // The three bits of i pick min or max per axis: i = 5 is Max.x, Min.y, Max.z. All eight
    // corners are needed because a rotation can make any of them the outermost.
    for (int i = 0; i < 8; ++i) {
        glm::vec3 corner((i & 1) ? local.Max.x : local.Min.x, (i & 2) ? local.Max.y : local.Min.y,
                         (i & 4) ? local.Max.z : local.Min.z);
        out.Encapsulate(glm::vec3(model * glm::vec4(corner, 1)));
    }
    return out;
}
}  // namespace Engine
