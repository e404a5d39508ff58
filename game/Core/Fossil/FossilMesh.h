#pragma once

#include <memory>
#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Physics/MeshCollider.h"
#include "engine/Render/Color.h"
#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/MeshFilter.h"
#include "engine/Render/MeshRenderer.h"

namespace Core::Fossil {
class FossilSoundEvents;

// The visible fossil model at the root of a fossil template: builds its mesh filter, renderer and
// (non-convex) mesh collider from its art when it wakes, and lives on the layer "Stone" so taps reach it.
class FossilMesh : public Engine::Component {
public:
    const std::shared_ptr<Engine::Mesh>& Mesh() const { return _sharedMesh; }
    const std::shared_ptr<Engine::Material>& Material() const { return _material; }
    Engine::MeshFilter* MeshFilter() const { return _meshFilter.Get(); }
    Engine::MeshRenderer* MeshRenderer() const { return _meshRenderer.Get(); }
    Engine::MeshCollider* MeshCollider() const { return _meshCollider.Get(); }
    FossilSoundEvents* Sounds() const;

    void Show() { SetActive(true); }
    void SetActive(bool active);

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "FossilMesh"; }

protected:
    void Awake() override;

private:
    std::string _mesh;
    std::string _texture;
    Engine::Color _color{1, 1, 1, 1};
    Engine::Ref<FossilSoundEvents> _sounds;

    Engine::Ref<Engine::MeshFilter> _meshFilter;
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    Engine::Ref<Engine::MeshCollider> _meshCollider;
    std::shared_ptr<Engine::Mesh> _sharedMesh;
    std::shared_ptr<Engine::Material> _material;
};
}  // namespace Core::Fossil
