/*
 * Chooses which mesh a stone shows and puts it on the mesh filter. Init resolves an id to an entry
 * of the weighted list, or draws one, and UpdateSelectedMesh then loads that entry's art through
 * the cache.
 */
#include "game/Core/Stone/StoneMesh.h"

#include "engine/Core/Log.h"
#include "engine/Data/Reflector.h"
#include "engine/Render/ArtCache.h"

namespace Core::Stone {

StoneMesh& StoneMesh::Init(std::string_view id) {
    StoneMeshId* chosen = nullptr;
    if (!id.empty()) {
        for (const auto& entry : randomMesheIds.Values())
            if (entry.Object && entry.Object->ID() == id) {
                chosen = entry.Object.Get();
                break;
            }
        if (chosen == nullptr) Engine::Log::Warning("You passed mesh id that doesn't exists! " + std::string(id), this);
    }
    // Reached for an empty id and for an unknown one, so a stored id that no longer matches still
    // yields a mesh.
    if (chosen == nullptr) chosen = randomMesheIds.GetRandomObject().Get();
    UpdateSelectedMesh(chosen);
    return *this;
}

void StoneMesh::UpdateSelectedMesh(StoneMeshId* mesh) {
    // Recorded before the checks below, so Value(), and with it the save, names the choice even if
    // its art can't be loaded.
    _selectedMesh = mesh;
    Engine::MeshFilter* filter = meshFilter.Get();
    if (mesh == nullptr || filter == nullptr || mesh->Mesh().empty()) return;
    // Read once for the run: every rock of this shape shares the mesh, and nothing edits it in place.
    std::string error;
    std::shared_ptr<Engine::Mesh> shared = Engine::ArtCache::LoadMesh(mesh->Mesh(), &error);
    // On a failed load the filter keeps the mesh it had.
    if (!shared) {
        Engine::Log::Error("The stone mesh " + mesh->Mesh() + " does not read: " + error, this);
        return;
    }
    filter->SetSharedMesh(std::move(shared));
}

void StoneMesh::SetVisible(bool visible) {
    if (Engine::MeshRenderer* renderer = meshRenderer.Get()) renderer->SetEnabled(visible);
}

void StoneMesh::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("meshFilter", meshFilter);
    r("meshRenderer", meshRenderer);
    r("frontMaterial", frontMaterial);
    r("innerMaterial", innerMaterial);
    r("animationCurve", animationCurve);
    r("stoneSounds", stoneSounds);
    r("audioMixerGroup", audioMixerGroup);
    r("randomMesheIds", randomMesheIds);
}
}  // namespace Core::Stone
