/*
 * Builds a fossil from its kind's model template. GetFossil instantiates the model, validates it,
 * cuts it into hidden fragments, then adds health, sounds, a collider and a centre node, and
 * returns links to these parts. Check runs the same validation on a throwaway model, so the two
 * agree on which kinds are usable.
 */
#include "game/Core/StoneGeneration/FossilShatter.h"

#include "engine/Core/GameObject.h"
#include "engine/Data/SceneFile.h"
#include "engine/Physics/MeshCollider.h"
#include "engine/Render/MeshRenderer.h"
#include "game/Core/Fossil/FossilSoundEvents.h"
#include "game/Core/Fossil/FossilStats.h"
#include "game/Core/FossilAndStone/PiecesRoot.h"
#include "game/Core/StoneGeneration/RuntimeFracture.h"

namespace Core::FossilAndStone {
namespace {
// The fossil fracture has no seed of its own: every fossil of a kind breaks the same way, so its cut is
// made once per run and then taken from the cache.
constexpr int FOSSIL_SEED = 0;

// Takes charge of the model on failure: it is destroyed before the throw, so callers must not
// touch it afterwards. A missing model or FossilMesh is tested first, since the sounds are read
// from that component. A null reason means the kind passed.
void ThrowIfInvalid(const Fossil::FossilData& stats, Engine::GameObject* model) {
    if (model == nullptr || model->GetComponent<Fossil::FossilMesh>() == nullptr) {
        if (model != nullptr) Engine::Destroy(*model);
        throw FossilShatterMeshException(stats);
    }
    auto* mesh = model->GetComponent<Fossil::FossilMesh>();
    const auto* withRarity = dynamic_cast<const Fossil::FossilStats*>(&stats);
    const char* reason = mesh->Sounds() == nullptr ? "doesn't have sounds"
                         : withRarity == nullptr || withRarity->GetFossilRarity() == nullptr ? "has no rarity"
                                                                                             : nullptr;
    if (reason != nullptr) {
        Engine::Destroy(*model);
        throw FossilShatterException(stats, reason);
    }
}
}  // namespace

// Instantiates the model without a parent just to inspect it. On an error ThrowIfInvalid has
// already destroyed it, so only the successful path does so here.
std::string FossilShatter::Check(const Fossil::FossilData& stats) {
    Engine::GameObject* model = stats.FossilMesh_PREFAB().empty()
                                    ? nullptr
                                    : Engine::Templates::Instantiate(stats.FossilMesh_PREFAB());
    try {
        ThrowIfInvalid(stats, model);
    } catch (const FossilShatterException& error) {
        return error.what();
    }
    Engine::Destroy(*model);
    return {};
}

Fossil::FossilLinks FossilShatter::GetFossil(Engine::Transform& parent, Fossil::FossilData& stats,
                                             const FractureArg& fractureArg, const IFossilShatterData& data) {
    Engine::GameObject* model = stats.FossilMesh_PREFAB().empty()
                                    ? nullptr
                                    : Engine::Templates::Instantiate(stats.FossilMesh_PREFAB(), &parent);
    ThrowIfInvalid(stats, model);
    auto& mesh = *model->GetComponent<Fossil::FossilMesh>();
    model->GetTransform().SetLocalPosition(glm::vec3(0.0f));

    // Settings, seed and inside material have to be in place before FractureObject makes the cut.
    auto& fracture = model->AddComponent<RuntimeFracture>();
    fractureArg.SetFractureShatter(fracture);
    fracture.SetSeed(FOSSIL_SEED);
    fracture.SetInsideMaterial(mesh.Material());
    std::vector<Engine::Ref<Fossil::FossilInvisiblePiece>> pieces;
    for (const auto& fragment : fracture.FractureObject()) {
        Engine::GameObject* piece = fragment.Get();
        if (auto* renderer = piece->GetComponent<Engine::MeshRenderer>()) renderer->SetEnabled(false);
        pieces.emplace_back(&piece->AddComponent<Fossil::FossilInvisiblePiece>());
    }

    PiecesRoot* root = nullptr;
    if (!fracture.Roots().empty() && fracture.Roots().back().Get() != nullptr) {
        Engine::GameObject& rootObject = *fracture.Roots().back().Get();
        // The fragments' root becomes a sibling of the model, so hiding or destroying the model
        // does not take the fragments along. Without a root, the links carry null.
        rootObject.GetTransform().SetParent(model->GetTransform().GetParent(), false);
        root = &rootObject.AddComponent<PiecesRoot>();
        root->Init("FossilRoot", 0);
        root->SetActive(false);
    }

    auto& core = model->AddComponent<Fossil::FossilCore>();
    // Health() is -1 for a fresh fossil, meaning full, and the saved number for a rebuilt one, for
    // example 12.5.
    core.Init(stats, data.Health());
    // After Init, whose health set-up resets the damage multiplier that the protection halves.
    model->AddComponent<Fossil::FossilCoreFirstDamage>();
    // Needs the core initialised above; ThrowIfInvalid has already ruled out null sounds.
    mesh.Sounds()->Init(core.Health());
    auto& collider = model->AddComponent<Fossil::FossilCollider>();
    collider.Init(_toolAction, core);

    Engine::GameObject& colliderObject = Engine::GameObject::Create("Collider", &model->GetTransform());
    colliderObject.SetLayer(model->GetLayer());
    auto& centerCollider = colliderObject.AddComponent<Engine::MeshCollider>();
    // This shared pointer points at the mesh data but shares ownership of the whole Mesh, so the
    // data lives as long as the collider holds it. A model without a mesh leaves the collider
    // without a shape.
    if (mesh.Mesh())
        centerCollider.SetSharedMesh(
            std::shared_ptr<const Engine::MeshData>(mesh.Mesh(), &mesh.Mesh()->GetData()));
    auto& node = colliderObject.AddComponent<Pathfinding::CenterNode>();

    return Fossil::FossilLinks(&collider, &node, &core, root, Fossil::FossilCompound(std::move(pieces)),
                               &mesh, &stats);
}
}  // namespace Core::FossilAndStone
