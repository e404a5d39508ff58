/*
 * Turns a stone kind's model into the breakable pieces of a rock, in two stages. Split
 * instantiates the model, centres its mesh and fractures it. GetStone then switches the model off,
 * lets the shatter data choose which fragments stay, fits those with health, collider, sound and a
 * graph node, and gathers everything into the stone's links. The stages of GetStone are tied by
 * position: stats and health are asked for by index in the list ValidateFragments returned, so
 * that list must not be reordered in between.
 */
#include "game/Core/StoneGeneration/StoneCreator.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Log.h"
#include "engine/Data/SceneFile.h"
#include "engine/Render/ArtCache.h"
#include "engine/Render/MeshRenderer.h"
#include "game/Core/FossilAndStone/MyLayerMasks.h"
#include "game/Core/FossilAndStone/PiecesRoot.h"
#include "game/Core/Stone/StonePiecesCompound.h"
#include "game/Core/StoneGeneration/FractureArg.h"
#include "game/Core/StoneGeneration/RuntimeFracture.h"
#include "game/Pathfinding/AttachedToCenterSearcher.h"
#include "game/Pathfinding/ClusterPiecesSearcher.h"
#include "game/Pathfinding/TouchingNeighborLinker.h"

namespace Core::Stone {

std::vector<Engine::GameObject*> SplittedStone::Pieces() const {
    std::vector<Engine::GameObject*> pieces;
    pieces.reserve(_pieces.size());
    // A fragment destroyed since the split is left out, so an index here can be lower than the
    // fragment's index in the fracture result.
    for (const auto& piece : _pieces)
        if (Engine::GameObject* live = piece.Get()) pieces.push_back(live);
    return pieces;
}

void StoneSplitter::SnapMeshToCenter(StoneMesh& stoneMesh) {
    Engine::MeshFilter* filter = stoneMesh.MeshFilter();
    if (filter == nullptr || filter->GetSharedMesh() == nullptr) return;
    // The vertices are moved in a copy, because the shared mesh may be in use by other objects.
    // The copy is put back as a new mesh under the same name.
    Engine::MeshData data = filter->GetSharedMesh()->GetData();
    data.RecalculateBounds();
    glm::vec3 center = data.MeshBounds.Center();
    if (center == glm::vec3(0.0f)) return;
    // Bounds from 2 to 6 on x have their centre at 4, so the vertices move to between -2 and 2.
    // The bounds are then computed again, since the old ones still describe the former place.
    for (glm::vec3& p : data.Positions) p -= center;
    data.RecalculateBounds();
    filter->SetSharedMesh(
        std::make_shared<Engine::Mesh>(std::move(data), filter->GetSharedMesh()->GetName()));
}

std::optional<SplittedStone> StoneSplitter::Split(Engine::Transform& parent, Stone::StoneStats& stoneStats,
                                                  int seed, std::string_view meshId) {
    Engine::GameObject* copy = Engine::Templates::Instantiate(stoneStats.Prefab(), &parent);
    StoneMesh* model = copy != nullptr ? copy->GetComponent<StoneMesh>() : nullptr;
    if (model == nullptr) {
        Engine::Log::Error(
            "StoneStats " + stoneStats.ID() + " has no stone model at '" + stoneStats.Prefab() + "'",
            &stoneStats);
        // An instance without a StoneMesh would otherwise stay under the parent as a stray object.
        if (copy != nullptr) Engine::Destroy(*copy);
        return std::nullopt;
    }
    // The order matters: Init settles which mesh variant is used, the snap moves that mesh, and
    // the fracture below reads it. Snapping after the cut would leave the fragments off centre.
    model->Init(meshId);
    SnapMeshToCenter(*model);

    auto& fracture = copy->AddComponent<FossilAndStone::RuntimeFracture>();
    // Without the shared example the fracture keeps its own default settings, and the cut still
    // goes ahead.
    if (FossilAndStone::FractureArg* settings = FossilAndStone::FractureArg::StoneExample())
        settings->SetFractureShatter(fracture);
    fracture.SetSeed(seed);
    // The cut faces crack and glow with the outer surface: they take its shader and properties.
    auto inside = std::make_shared<Engine::Material>(stoneStats.ID() + " inside");
    // Without a renderer or a front material the inside material keeps its own defaults. Otherwise
    // the front's values are copied once into it, so later changes to the front do not carry over.
    if (auto* renderer = copy->GetComponent<Engine::MeshRenderer>();
        renderer && renderer->GetSharedMaterial()) {
        const Engine::Material& front = *renderer->GetSharedMaterial();
        inside->SetShader(front.GetShader());
        inside->SetLit(front.IsLit());
        for (const auto& [name, value] : front.FloatProperties()) inside->SetFloat(name, value);
        for (const auto& [name, value] : front.ColorProperties()) inside->SetColor(name, value);
    }
    if (!model->InnerMaterial().empty())
        if (auto texture = Engine::ArtCache::LoadTexture(model->InnerMaterial()))
            inside->SetMainTexture(texture);
    // This has to come before FractureObject, which hands the material to the pieces' renderers as
    // it builds them.
    fracture.SetInsideMaterial(std::move(inside));
    std::vector<Engine::Ref<Engine::GameObject>> pieces = fracture.FractureObject();
    // A model without a usable mesh makes no root, so the result is still returned but with a null
    // root, for which GetStone gives null.
    Engine::GameObject* root = fracture.Roots().empty() ? nullptr : fracture.Roots().back().Get();
    return SplittedStone(root, std::move(pieces), model, seed, &stoneStats);
}

std::vector<StonePiece> StoneCreator::IterateFragments(const std::vector<Engine::GameObject*>& fragments,
                                                       StoneMesh& model, Engine::GameObject& root,
                                                       IStoneShatterData& data, const StoneLevel& level) {
    std::vector<StonePiece> pieces;
    pieces.reserve(fragments.size());
    int stoneLayer = MyLayerMasks::StoneGameObjectLayer();
    for (size_t i = 0; i < fragments.size(); ++i) {
        Engine::GameObject& fragment = *fragments[i];
        fragment.SetLayer(stoneLayer);
        StonePieceStats* stats = data.GetStats(static_cast<int>(i));
        auto& health = fragment.AddComponent<StoneHealthPiece>();
        // Without stats the health component is still added, so the collider has one to refer to,
        // but it is not initialised.
        if (stats != nullptr) {
            float hp = data.GetHealth(static_cast<int>(i));
            // A health of -1 means that none was saved. With a maximum of 40 and a share of 0.5
            // the piece starts at 20; with a share of 1 the -1 goes on to Init. A saved value is
            // used as it is, whatever the share.
            if (hp == -1.0f && data.HealthShare() < 1)
                hp = StoneHealthPiece::Maximum(*stats, level) * data.HealthShare();
            health.Init(*stats, level, hp);
        }
        auto& collider = fragment.AddComponent<StoneColliderPiece>();
        collider.Init(_toolAction, health);
        auto& invisible = fragment.AddComponent<StoneInvisiblePiece>();
        // Each piece has its own audio source, but on the root, so destroying the fragment does
        // not take the source with it.
        auto& source = root.AddComponent<Engine::AudioSource>();
        source.outputAudioMixerGroup = model.AudioMixerGroup();
        source.playOnAwake = false;
        auto& sound = fragment.AddComponent<StoneSoundPiece>();
        sound.Init(model.Sounds(), &source);
        invisible.Init(collider, model.EmissionCurve());
        // The node type must match the searcher chosen in GetStone: ClusterNode goes with
        // ClusterPiecesSearcher, LayerNode with AttachedToCenterSearcher. Both choices depend on
        // EmptyRock.
        Pathfinding::PieceNode* node = nullptr;
        if (data.EmptyRock())
            node = &fragment.AddComponent<Pathfinding::ClusterNode>();
        else
            node = &fragment.AddComponent<Pathfinding::LayerNode>();
        pieces.emplace_back(&collider, &invisible, node, &health, stats, &sound);
    }
    return pieces;
}

std::unique_ptr<StoneLinks> StoneCreator::GetStone(
    const SplittedStone& splittedStone, IStoneShatterData& stoneShatterData, const StoneLevel& stoneLevel,
    const Korvath::Vastrel::Stones::StoneCreateData& createData) {
    StoneMesh* model = splittedStone.StoneMeshInstance();
    Engine::GameObject* root = splittedStone.Root();
    if (model == nullptr || root == nullptr) return nullptr;
    // Deactivated, not only hidden: the rock's merged mesh must not take in the uncut model.
    model->SetActive(false);
    // Fragments are filtered before any components are added, so the dropped ones never become
    // pieces.
    std::vector<Engine::GameObject*> kept = stoneShatterData.ValidateFragments(splittedStone.Pieces());
    std::vector<StonePiece> pieces = IterateFragments(kept, *model, *root, stoneShatterData, stoneLevel);

    auto& compound = root->AddComponent<StonePiecesCompound>();
    compound.Init(pieces);
    auto& piecesRoot = root->AddComponent<FossilAndStone::PiecesRoot>();
    piecesRoot.Init("StonePiecesRoot", stoneShatterData.GetShatterSeed());
    Pathfinding::INotAttachedPiecesSearcher* searcher = nullptr;
    if (stoneShatterData.EmptyRock()) {
        std::vector<Pathfinding::PieceNode*> nodes;
        for (const StonePiece& piece : pieces) nodes.push_back(piece.PieceNode());
        // Linking needs the nodes of all kept pieces at once, so it waits until IterateFragments
        // has finished.
        Pathfinding::TouchingNeighborLinker::Link(nodes);
        searcher = &root->AddComponent<Pathfinding::ClusterPiecesSearcher>();
    } else {
        searcher = &root->AddComponent<Pathfinding::AttachedToCenterSearcher>();
    }
    auto watcher = std::make_unique<StonePiecesWatcher>(&compound, searcher);
    // The compound must be initialised by now, as the statistics are built from its pieces. The
    // total comes from the shatter data and can differ from the number of pieces kept.
    auto statistics =
        std::make_unique<StoneStatistics>(compound.StonePieces(), stoneShatterData.GetNumberOfPieces());
    // The links take ownership of the watcher and the statistics only. The compound, pieces root
    // and searcher are components of the root object and last only as long as it does.
    return std::make_unique<StoneLinks>(std::move(watcher), &compound, &piecesRoot, searcher,
                                        std::move(statistics), model, stoneLevel, createData,
                                        splittedStone.StoneStats());
}
}  // namespace Core::Stone
