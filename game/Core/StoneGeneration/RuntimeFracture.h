#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Geometry/Fracture.h"
#include "engine/Render/Material.h"

namespace Core::FossilAndStone {

// The run-time Voronoi fracture of the mesh on its own object. Each FractureObject call adds one root
// beside the source (a sibling with the source's local placement) holding the fragments in seed order; the
// source itself is left as it was. The same mesh, settings, seed and object name give the same fragments,
// names and order every time, wherever the object stands.
class RuntimeFracture : public Engine::Component {
public:
    const Engine::FractureSettings& Settings() const { return _settings; }
    void SetSettings(const Engine::FractureSettings& settings) { _settings = settings; }
    int Seed() const { return _seed; }
    void SetSeed(int seed) { _seed = seed; }
    void SetInsideMaterial(std::shared_ptr<Engine::Material> material) {
        _insideMaterial = std::move(material);
    }

    // Cuts the mesh of this object's MeshFilter, with the materials of its MeshRenderer on the outer faces
    // and the inside material on the cut faces. Fragment objects are active, renderers on, each standing at
    // its own centre with scale 1. Returns the new fragments; a source without a mesh gives none.
    const std::vector<Engine::Ref<Engine::GameObject>>& FractureObject();

    // Every root made so far, oldest first; the last one is the latest fracture's.
    const std::vector<Engine::Ref<Engine::GameObject>>& Roots() const { return _roots; }
    const std::vector<Engine::Ref<Engine::GameObject>>& Fragments() const { return _fragments; }

    // Results are cached by mesh content, name, settings and seed (a restored rock cuts what its first
    // making already cut); tests and benchmarks clear it.
    static void ClearCache();
    static std::size_t CacheSize();

    std::string_view TypeName() const override { return "RuntimeFracture"; }

private:
    Engine::FractureSettings _settings;
    int _seed = 0;
    std::shared_ptr<Engine::Material> _insideMaterial;
    std::vector<Engine::Ref<Engine::GameObject>> _roots;
    std::vector<Engine::Ref<Engine::GameObject>> _fragments;
};
}  // namespace Core::FossilAndStone
