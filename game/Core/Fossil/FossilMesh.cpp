/*
 * Turns the art paths and tint read by Reflect into a model that can be drawn and hit. Awake loads
 * the mesh, builds one material and hands both to the components on the same object, so Reflect
 * has to fill the fields before Awake runs.
 */
#include "game/Core/Fossil/FossilMesh.h"

#include "engine/Core/GameObject.h"
#include "engine/Data/Reflector.h"
#include "game/Core/Fossil/ArtFiles.h"
#include "game/Core/Fossil/FossilSoundEvents.h"
#include "game/Core/FossilAndStone/MyLayerMasks.h"

namespace Core::Fossil {

void FossilMesh::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_mesh", _mesh);
    r("_texture", _texture);
    r("_color", _color);
    r("_sounds", _sounds);
}

void FossilMesh::Awake() {
    Engine::GameObject& self = GetGameObject();
    self.SetLayer(MyLayerMasks::StoneGameObjectLayer());
    _sharedMesh = ArtFiles::LoadMesh(_mesh, this);
    // Materials are per fossil object: a kind's models are few, and a tint never reaches another model.
    _material = std::make_shared<Engine::Material>(self.GetName());
    _material->SetColor(_color);
    if (!_texture.empty())
        if (auto sprite = ArtFiles::LoadSprite(_texture, this))
            _material->SetMainTexture(sprite->GetTexture());

    // Components already on the object are reused, so a template that brings its own gets no
    // second one.
    auto* filter = self.GetComponent<Engine::MeshFilter>();
    if (filter == nullptr) filter = &self.AddComponent<Engine::MeshFilter>();
    if (_sharedMesh) filter->SetSharedMesh(_sharedMesh);
    auto* renderer = self.GetComponent<Engine::MeshRenderer>();
    if (renderer == nullptr) renderer = &self.AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterial(_material);
    auto* collider = self.GetComponent<Engine::MeshCollider>();
    if (collider == nullptr) collider = &self.AddComponent<Engine::MeshCollider>();
    // This pointer aims at the mesh's data but shares ownership of the whole mesh, so the data
    // stays alive while it is held.
    if (_sharedMesh)
        collider->SetSharedMesh(
            std::shared_ptr<const Engine::MeshData>(_sharedMesh, &_sharedMesh->GetData()));
    _meshFilter = filter;
    _meshRenderer = renderer;
    _meshCollider = collider;
}

// An assigned sound component wins; otherwise the one on this object is looked up, which may be
// null.
FossilSoundEvents* FossilMesh::Sounds() const {
    if (FossilSoundEvents* sounds = _sounds.Get()) return sounds;
    return GetGameObject().GetComponent<FossilSoundEvents>();
}

void FossilMesh::SetActive(bool active) {
    GetGameObject().SetActive(active);
}
}  // namespace Core::Fossil
