#include "game/Core/Stone/StoneMesh.h"

#include "engine/Core/Log.h"
#include "engine/Core/Paths.h"
#include "engine/Data/Reflector.h"
#include "engine/Geometry/ObjFile.h"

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
    if (chosen == nullptr) chosen = randomMesheIds.GetRandomObject().Get();
    UpdateSelectedMesh(chosen);
    return *this;
}

void StoneMesh::UpdateSelectedMesh(StoneMeshId* mesh) {
    _selectedMesh = mesh;
    Engine::MeshFilter* filter = meshFilter.Get();
    if (mesh == nullptr || filter == nullptr || mesh->Mesh().empty()) return;
    Engine::ObjReadResult read = Engine::ReadObjFile(Engine::Paths::ContentFolder() / mesh->Mesh());
    if (!read) {
        Engine::Log::Error("The stone mesh " + mesh->Mesh() + " does not read: " + read.Error, this);
        return;
    }
    filter->SetSharedMesh(std::make_shared<Engine::Mesh>(std::move(read.Value->Mesh), mesh->GetName()));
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
