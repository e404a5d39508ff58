/*
 * Merges the meshes below an object into one mesh that the object draws itself. Collect gathers
 * the filters, CombineMeshes turns each usable one into an input with a transform and material
 * ids, and the engine's function of the same name joins them. The ids are then turned back into
 * materials for the object's renderer.
 */
#include "game/Core/StoneGeneration/MeshCombiner.h"

#include <algorithm>
#include <map>

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Geometry/MeshCombine.h"
#include "engine/Render/MeshRenderer.h"

namespace Core::FossilAndStone {
namespace {
// Goes depth first and drops a whole branch at an inactive child. The parent's own filter is not
// taken, so an earlier merged mesh is not merged into the next.
void Collect(Engine::Transform& parent, std::vector<Engine::MeshFilter*>& out) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Engine::Transform* child = parent.GetChild(i);
        if (!child->GetGameObject().ActiveSelf()) continue;
        if (auto* filter = child->GetGameObject().GetComponent<Engine::MeshFilter>()) out.push_back(filter);
        Collect(*child, out);
    }
}
}  // namespace

void MeshCombiner::CombineMeshes() {
    Engine::GameObject& self = GetGameObject();
    std::vector<Engine::MeshFilter*> filters;
    Collect(self.GetTransform(), filters);

    // Brings vertices from world space into this object's space, as its own transform is applied
    // again when drawing. With the object at x = 10 and a child at x = 12, unrotated and unscaled,
    // the child lands at x = 2.
    glm::mat4 toLocal = self.GetTransform().WorldToLocalMatrix();
    std::vector<Engine::MeshCombineInput> inputs;
    std::vector<std::shared_ptr<Engine::Material>> materialsById;
    std::map<const Engine::Material*, uint64_t> ids;
    inputs.reserve(filters.size());
    for (Engine::MeshFilter* filter : filters) {
        auto* renderer = filter->GetGameObject().GetComponent<Engine::MeshRenderer>();
        if (filter->GetSharedMesh() == nullptr || renderer == nullptr) continue;
        bool skipped =
            std::any_of(_skip.begin(), _skip.end(), [filter](const auto& s) { return s.Get() == filter; });
        if (skipped) continue;
        Engine::MeshCombineInput input;
        // A plain pointer into the child's mesh, which must stay alive until the merge below is
        // done.
        input.Mesh = &filter->GetSharedMesh()->GetData();
        input.Transform = toLocal * filter->GetTransform().LocalToWorldMatrix();
        const auto& materials = renderer->GetSharedMaterials();
        for (int s = 0; s < filter->GetSharedMesh()->SubMeshCount(); ++s) {
            // A renderer draws the submeshes past its list with its last material.
            std::shared_ptr<Engine::Material> material =
                materials.empty() ? nullptr
                                  : materials[std::min<size_t>(static_cast<size_t>(s), materials.size() - 1)];
            // Materials are told apart by pointer and numbered when first met. Children with [M,
            // N] and [N] get ids [0, 1] and [1], so both parts with N share an id. A null material
            // gets an id too.
            auto [it, added] = ids.emplace(material.get(), materialsById.size());
            if (added) materialsById.push_back(material);
            input.MaterialIds.push_back(it->second);
        }
        inputs.push_back(input);
    }
    Engine::CombinedMesh combined = Engine::CombineMeshes(inputs);

    auto* filter = self.GetComponent<Engine::MeshFilter>();
    if (filter == nullptr) filter = &self.AddComponent<Engine::MeshFilter>();
    auto* renderer = self.GetComponent<Engine::MeshRenderer>();
    if (renderer == nullptr) renderer = &self.AddComponent<Engine::MeshRenderer>();
    std::vector<std::shared_ptr<Engine::Material>> materials;
    for (uint64_t id : combined.Materials) materials.push_back(materialsById[id]);
    // A new Mesh is made each time, so anyone still holding the earlier one keeps it unchanged.
    _combined = std::make_shared<Engine::Mesh>(std::move(combined.Mesh), self.GetName() + " combined");
    filter->SetSharedMesh(_combined);
    renderer->SetSharedMaterials(std::move(materials));
}
}  // namespace Core::FossilAndStone
