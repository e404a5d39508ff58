#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Render/MeshFilter.h"
#include "engine/Render/MeshRenderer.h"
#include "game/Core/Stone/StoneMeshId.h"
#include "libs/QuovarExtentions/Random/Random.h"

namespace Core::Stone {

// The clips of a stone's pieces, as art paths under data/.
struct StoneSounds {
    std::string pieceDie;
    std::string firstHit;
    std::vector<std::string> hits;

    const std::string& PieceDie() const { return pieceDie; }
    const std::string& FirstHit() const { return firstHit; }
    const std::vector<std::string>& Hits() const { return hits; }

    template <class V>
    void Reflect(V& v) {
        v("pieceDie", pieceDie);
        v("firstHit", firstHit);
        v("hits", hits);
    }
};

// The visible stone on a stone template's root: which of its meshes it shows, its materials, the emission
// curve of damaged fragments (keys as (time, value)), its sounds and mixer group.
class StoneMesh final : public Engine::Component {
public:
    // Picks the mesh with this id, or a weighted one for an empty id; an unknown id is logged and picked.
    StoneMesh& Init(std::string_view id);
    void UpdateSelectedMesh(StoneMeshId* mesh);
    StoneMeshId* Value() const { return _selectedMesh.Get(); }

    void SetActive(bool active) { GetGameObject().SetActive(active); }
    void SetVisible(bool visible);

    const std::string& FrontMaterial() const { return frontMaterial; }
    const std::string& InnerMaterial() const { return innerMaterial; }
    const std::vector<glm::vec2>& EmissionCurve() const { return animationCurve; }
    const StoneSounds& Sounds() const { return stoneSounds; }
    const std::string& AudioMixerGroup() const { return audioMixerGroup; }
    Engine::MeshFilter* MeshFilter() const { return meshFilter.Get(); }
    QuovarExtentions::Random::Random<Engine::Ref<StoneMeshId>>& RandomMeshIds() { return randomMesheIds; }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "StoneMesh"; }

private:
    Engine::Ref<Engine::MeshFilter> meshFilter;
    Engine::Ref<Engine::MeshRenderer> meshRenderer;
    std::string frontMaterial;
    std::string innerMaterial;
    std::vector<glm::vec2> animationCurve;
    StoneSounds stoneSounds;
    std::string audioMixerGroup;
    QuovarExtentions::Random::Random<Engine::Ref<StoneMeshId>> randomMesheIds;
    Engine::Ref<StoneMeshId> _selectedMesh;
};
}  // namespace Core::Stone
