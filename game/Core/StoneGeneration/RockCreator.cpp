/*
 * Assembles complete rock objects from a stone half and an optional fossil half, either fresh or
 * from a saved record. The public entry points resolve kinds, level and seed, then meet in Build,
 * which makes the fossil, cuts the stone, picks the fragments to keep and hands both halves to
 * RockInit. The order matters because the fossil's collider decides which stone fragments are
 * dropped or counted. For saved rocks the new cut is first compared with the record, and a record
 * that does not fit is rebuilt from its seed at its remaining share of health.
 * CollectableItemCreator sits on top and also restores cleaned fossils.
 */
#include "game/Core/StoneGeneration/RockCreator.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Data/Reflector.h"
#include "engine/Data/SceneFile.h"
#include "game/Core/Stone/StoneGroupStats.h"
#include "game/Core/Stone/StoneHealthPiece.h"
#include "game/Core/Stone/StonePieceStats.h"
#include "game/Core/Stone/StonePiecesCompound.h"
#include "game/Core/StoneGeneration/FossilShatter.h"
#include "game/Core/StoneGeneration/StoneCreator.h"
#include "game/Pathfinding/AttachedToCenterSearcher.h"
#include "game/Pathfinding/TouchingNeighborLinker.h"

namespace Core::CompleteRock {
namespace {
// Names the object and adds the parts both rock types share. The rock component goes on last, so
// the icon maker and mesh combiner are already on the object when it is added.
template <class Rock>
Rock& AddRockComponents(Engine::GameObject& gameObject, const char* name) {
    gameObject.SetName(name);
    gameObject.AddComponent<RockIconMaker>();
    gameObject.AddComponent<FossilAndStone::MeshCombiner>();
    return gameObject.AddComponent<Rock>();
}

// Why a record no longer fits what the fracture makes now (another fragment count or fracture version),
// or empty when it fits: every saved name must still be made, and the pieces the record had (live and
// destroyed) must be the fragments a fresh rock keeps: all of them, less those inside the fossil.
std::string FractureMismatch(const Stone::StoneSave& save, const std::vector<Engine::GameObject*>& fragments,
                             const Korvath::Tools::InsideColliderAction* inside) {
    // Used for name lookup only. Equal names would collapse into one entry here, so the piece
    // count below is taken from the fragment list instead.
    std::set<std::string, std::less<>> names;
    for (Engine::GameObject* fragment : fragments) names.insert(fragment->GetName());
    for (const Stone::StonePieceSave& piece : save.remainedPieces)
        if (!names.contains(piece.Name)) return "the fracture no longer makes its piece " + piece.Name;
    // Destroyed pieces are recorded only as a number, so names alone cannot prove a match and the
    // totals are compared too. With 25 fragments of which 3 lie inside the fossil, 22 are kept; a
    // record of 18 remaining and 4 destroyed pieces fits, one of 18 and 5 does not.
    int kept = static_cast<int>(fragments.size());
    if (inside != nullptr)
        for (Engine::GameObject* fragment : fragments) {
            auto* filter = fragment->GetComponent<Engine::MeshFilter>();
            // A fragment without a mesh cannot be tested against the fossil and stays counted as
            // kept.
            if (filter != nullptr && filter->GetSharedMesh() != nullptr &&
                inside->IsFragmentInsideWithLimit(filter->GetSharedMesh()->GetData(),
                                                  fragment->GetTransform(),
                                                  Stone::RandomShatterData::OUTSIDE_POINTS_LIMIT))
                --kept;
        }
    int had = static_cast<int>(save.remainedPieces.size()) + save.PiecesDestroyed;
    if (had != kept) return fmt::format("it had {} pieces where the fracture now keeps {}", had, kept);
    return {};
}

// The share of its total health a saved stone had left; a destroyed piece counts at the mean maximum of
// the saved ones.
float HealthShare(const Stone::StoneSave& save, const std::vector<Stone::StonePieceStats*>& kinds,
                  const Stone::StoneLevel& level) {
    // For example, three saved pieces with a maximum of 10 each and healths 10, 5 and -1 give 25
    // of 30. One destroyed piece adds the mean maximum of 10, so the share is 25 / 40 = 0.625.
    float health = 0, maximum = 0;
    for (const Stone::StonePieceSave& piece : save.remainedPieces) {
        auto kind = std::find_if(kinds.begin(), kinds.end(),
                                 [&](auto* k) { return k != nullptr && k->ID() == piece.StonePieceStatsID; });
        // A saved kind that is not in the list is measured as the first kind; with an empty list
        // the piece adds nothing to either sum.
        Stone::StonePieceStats* stats =
            kind != kinds.end() ? *kind : (kinds.empty() ? nullptr : kinds.front());
        if (stats == nullptr) continue;
        float most = Stone::StoneHealthPiece::Maximum(*stats, level);
        // A remaining health of -1 stands for an undamaged piece. Other values are clamped, so a
        // record above the kind's present maximum cannot push the share past 1.
        health += std::clamp(piece.RemainingHealth == -1 ? most : piece.RemainingHealth, 0.0f, most);
        maximum += most;
    }
    // Returns full health before the divisions below, which would otherwise divide by zero.
    if (save.remainedPieces.empty() || maximum <= 0) return 1;
    maximum +=
        static_cast<float>(save.PiecesDestroyed) * maximum / static_cast<float>(save.remainedPieces.size());
    // Never 0: a piece at no health would be neither whole nor dead.
    return std::clamp(health / maximum, 0.01f, 1.0f);
}

// Reads the mesh ids from the StoneMesh of a temporary prefab copy, which is destroyed again
// before returning. An empty id passes, as it asks for a drawn mesh; a prefab that cannot be
// copied or has no StoneMesh knows no other id.
bool MeshIdKnown(Stone::StoneStats& stoneStats, const std::string& id) {
    if (id.empty()) return true;
    Engine::GameObject* copy = Engine::Templates::Instantiate(stoneStats.Prefab());
    bool known = false;
    if (copy != nullptr)
        if (auto* mesh = copy->GetComponent<Stone::StoneMesh>())
            for (const auto& entry : mesh->RandomMeshIds().Values())
                known = known || (entry.Object && entry.Object->ID() == id);
    if (copy != nullptr) Engine::Destroy(*copy);
    return known;
}
}  // namespace

IRock* RockInit::AddSedimentaryRock(Engine::GameObject& gameObject, std::unique_ptr<Stone::StoneLinks> stone,
                                    Fossil::FossilLinks fossil) {
    auto& rock = AddRockComponents<SedimentaryRock>(gameObject, "SedimentaryRock");
    // The centre node, the layer nodes and the searcher are fetched while this function still
    // holds both halves; InitControllers takes them over by move, after which fossil and stone
    // must not be read here.
    Pathfinding::CenterNode* center = fossil.PieceNode();
    std::vector<Pathfinding::LayerNode*> layerNodes;
    std::vector<Pathfinding::PieceNode*> graph;
    if (center != nullptr) graph.push_back(center);
    if (Stone::StonePiecesCompound* compound = stone->Compound())
        for (const Stone::StonePiece& piece : compound->StonePieces())
            if (auto* node = dynamic_cast<Pathfinding::LayerNode*>(piece.PieceNode())) {
                // Only layer nodes join the graph; a piece with another kind of node, or none, is
                // left out of both lists.
                layerNodes.push_back(node);
                graph.push_back(node);
            }
    auto* searcher = dynamic_cast<Pathfinding::AttachedToCenterSearcher*>(stone->NotAttachedPiecesSearcher());
    Pathfinding::TouchingNeighborLinker::Link(graph);
    rock.InitControllers(std::move(fossil), std::move(stone));
    // Runs after linking, so the searcher receives nodes whose neighbours are already set. The
    // centre can be null here, when the fossil has no piece node.
    if (searcher != nullptr) searcher->Init(center, layerNodes);
    return &rock;
}

// Without a fossil there is no centre node, so no neighbour links are made and no searcher is set
// up.
IRock* RockInit::AddEmptyRock(Engine::GameObject& gameObject, std::unique_ptr<Stone::StoneLinks> stone) {
    auto& rock = AddRockComponents<EmptyRock>(gameObject, "EmptyRock");
    rock.InitControllers(std::move(stone));
    return &rock;
}

// data.StoneStats must not be null. A null save means a fresh rock, and a non-null existing skips
// the cutting. data is a private copy, so dropping its fossil kind below does not reach the
// caller.
IRock* RockCreator::Build(CreateRockData data, FossilAndStone::IPieceInteract* pieceInteract,
                          Stone::StoneLevel level, int seed, const SedimentaryRockSave* save,
                          const Stone::SplittedStone* existing) {
    Stone::StoneStats& stoneStats = *data.StoneStats;
    Stone::StoneGroupStats* group = stoneStats.StoneGroupStats();
    FossilAndStone::FractureArg* fossilArg = FossilAndStone::FractureArg::FossilExample();
    // Checked before anything is made, so a bad kind never leaves half a rock (or an exception) behind.
    if (data.FossilStats != nullptr) {
        std::string problem = fossilArg == nullptr ? "FossilExample is missing"
                                                   : FossilAndStone::FossilShatter::Check(*data.FossilStats);
        if (!problem.empty()) {
            Engine::Log::Error(problem + " The rock is made without a fossil.", data.FossilStats);
            data.FossilStats = nullptr;
        }
    }
    // From here on a failure destroys this object, even when the caller supplied it as
    // ParentGameObject.
    Engine::GameObject& object =
        data.ParentGameObject != nullptr ? *data.ParentGameObject : Engine::GameObject::Create("Rock");
    std::optional<Fossil::FossilLinks> fossil;
    // Declared before the shatter data, which is given its raw pointer, so that it is destroyed
    // after them.
    std::unique_ptr<Korvath::Tools::InsideColliderDestroy> inside;
    if (data.FossilStats != nullptr) {
        // The -1 is only a filler for fresh rocks, which take the other branch and never read it.
        float health = save != nullptr ? save->FossilSave.RemainingHealth : -1;
        FossilAndStone::FossilShatter shatter(pieceInteract);
        if (save != nullptr)
            fossil.emplace(shatter.GetFossil(object.GetTransform(), *data.FossilStats, *fossilArg,
                                             FossilAndStone::FossilSaveShatterData(health)));
        else
            fossil.emplace(shatter.GetFossil(object.GetTransform(), *data.FossilStats, *fossilArg,
                                             FossilAndStone::FossilRandomShatterData()));
        // Only a fresh rock removes fragments by the fossil's collider; a saved one already lists
        // the pieces it kept.
        if (save == nullptr && fossil->Collider() != nullptr && fossil->Collider()->MeshCollider() != nullptr)
            inside = std::make_unique<Korvath::Tools::InsideColliderDestroy>(
                std::vector<Engine::Ref<Engine::Collider>>{
                    Engine::Ref<Engine::Collider>(fossil->Collider()->MeshCollider())});
    }
    bool empty = !fossil.has_value();
    std::vector<Stone::StonePieceStats*> pieceKinds =
        group != nullptr ? group->PieceStats() : std::vector<Stone::StonePieceStats*>{};
    std::unique_ptr<Stone::IStoneShatterData> shatterData;
    std::vector<Stone::StonePieceStats*> savedKinds;
    if (save != nullptr) {
        // Every piece kind of the folder, whatever happens to be loaded; the group's kinds first, so a
        // vanished kind falls back to one of this stone's own.
        savedKinds = pieceKinds;
        // The search keeps a kind that is already in the group from being listed twice.
        for (Stone::StonePieceStats* kind : Stone::StonePieceStats::LoadFromResources())
            if (std::find(savedKinds.begin(), savedKinds.end(), kind) == savedKinds.end())
                savedKinds.push_back(kind);
        shatterData = std::make_unique<Stone::SavesShatterData>(
            save->StoneSave.remainedPieces, seed, savedKinds, save->StoneSave.PiecesDestroyed, empty);
    } else {
        shatterData = std::make_unique<Stone::RandomShatterData>(pieceKinds, empty, seed, inside.get());
    }
    std::optional<Stone::SplittedStone> split;
    if (existing != nullptr)
        split = *existing;
    else
        split = Stone::StoneSplitter::Split(object.GetTransform(), stoneStats, shatterData->GetShatterSeed(),
                                            data.StoneMeshID);
    if (!split) {
        Engine::Destroy(object);
        return nullptr;
    }
    if (save != nullptr) {
        // The action's callback is empty, so this object serves to count the fragments inside the
        // fossil and destroys none. Without a fossil collider it stays unset and all fragments
        // count as kept.
        std::optional<Korvath::Tools::InsideColliderAction> insideCount;
        if (fossil && fossil->Collider() != nullptr && fossil->Collider()->MeshCollider() != nullptr)
            insideCount.emplace(std::vector<Engine::Ref<Engine::Collider>>{Engine::Ref<Engine::Collider>(
                                    fossil->Collider()->MeshCollider())},
                                [](Engine::GameObject&) {});
        std::string mismatch =
            FractureMismatch(save->StoneSave, split->Pieces(), insideCount ? &*insideCount : nullptr);
        if (!mismatch.empty()) {
            // Matching the record onto other shapes would mix pieces of two fractures: the rock is made
            // anew from its seed, at the health it had.
            float share = HealthShare(save->StoneSave, savedKinds, level);
            Engine::Log::Warning(
                fmt::format("The saved {} rock does not fit its fracture ({}); it is made anew at "
                            "{:.0f}% of its health",
                            stoneStats.ID(), mismatch, share * 100.0f));
            // The destroyer was skipped above because a save was given, but a rock made anew
            // chooses its pieces like a fresh one and needs it now.
            if (fossil && fossil->Collider() != nullptr && fossil->Collider()->MeshCollider() != nullptr)
                inside = std::make_unique<Korvath::Tools::InsideColliderDestroy>(
                    std::vector<Engine::Ref<Engine::Collider>>{
                        Engine::Ref<Engine::Collider>(fossil->Collider()->MeshCollider())});
            // Only the choice of pieces starts over: the cut in split is reused, and the old
            // shatter data is released by the move.
            auto fresh = std::make_unique<Stone::RandomShatterData>(pieceKinds, empty, seed, inside.get());
            fresh->SetRebuilt(share, save->StoneSave.PiecesDestroyed);
            shatterData = std::move(fresh);
        }
    }
    // A saved rock keeps the base health of its record even if the group's value has changed
    // since; 1.5 applies to a fresh rock whose kind has no group.
    float baseHealth =
        save != nullptr ? save->StoneSave.BaseHealth : (group != nullptr ? group->BaseHealth() : 1.5f);
    std::string splitId = save != nullptr ? save->StoneSave.SplitBehaviorID : std::string("StoneExample");
    Stone::StoneCreator creator(pieceInteract);
    std::unique_ptr<Stone::StoneLinks> stone = creator.GetStone(
        *split, *shatterData, level, Korvath::Vastrel::Stones::StoneCreateData(baseHealth, splitId));
    if (stone == nullptr) {
        Engine::Log::Error("StoneStats " + stoneStats.ID() + " cut into nothing", &stoneStats);
        Engine::Destroy(object);
        return nullptr;
    }
    if (fossil) return RockInit::AddSedimentaryRock(object, std::move(stone), std::move(*fossil));
    return RockInit::AddEmptyRock(object, std::move(stone));
}

// A seed of 0 asks for a random one. The draw starts at 1, so it never yields the value that means
// no seed.
IRock* RockCreator::CreateRock(Fossil::FossilData* fossilStats, Stone::StoneStats& stoneStats, int level,
                               FossilAndStone::IPieceInteract* pieceInteract, std::string_view stoneMeshID,
                               int seed) {
    Stone::StoneGroupStats* group = stoneStats.StoneGroupStats();
    Stone::StoneLevel stoneLevel(group != nullptr ? group->BaseHealth() : 1.5f, level);
    int shatterSeed = seed != 0 ? seed : Engine::Random::Range(1, 101);
    CreateRockData data{&Engine::GameObject::Create("Rock"), &stoneStats, fossilStats,
                        std::string(stoneMeshID)};
    return Build(data, pieceInteract, stoneLevel, shatterSeed, nullptr);
}

// Build falls back to an EmptyRock when the fossil kind fails its check. The cast then gives null,
// and that rock is destroyed so that the caller gets either a rock with a fossil or nothing.
SedimentaryRock* RockCreator::Create(Fossil::FossilData& fossilStats, Stone::StoneStats& stoneStats,
                                     FossilAndStone::IPieceInteract* pieceInteract, int level,
                                     std::string_view stoneMeshID) {
    IRock* rock = CreateRock(&fossilStats, stoneStats, level, pieceInteract, stoneMeshID);
    auto* sedimentary = dynamic_cast<SedimentaryRock*>(rock);
    if (sedimentary == nullptr && rock != nullptr) rock->Destroy();
    return sedimentary;
}

// Resolves the stone kind and mesh before creating any object, so the early returns have no rock
// to clean up.
IRock* RockCreator::CreateFromSave(const SedimentaryRockSave& save,
                                   FossilAndStone::IPieceInteract* pieceInteract) {
    const Stone::StoneSave& stoneSave = save.StoneSave;
    Stone::StoneStats* stoneStats = Stone::StoneStats::LoadFromResources(stoneSave.StoneStatsId);
    if (stoneStats == nullptr) {
        Engine::Log::Error("A saved rock names the stone kind '" + stoneSave.StoneStatsId +
                           "', which does not exist");
        return nullptr;
    }
    if (!MeshIdKnown(*stoneStats, stoneSave.StoneMeshId)) {
        Engine::Log::Error("A saved " + stoneStats->ID() + " rock names the mesh '" + stoneSave.StoneMeshId +
                           "', which its stone kind does not have");
        return nullptr;
    }
    Fossil::FossilData* fossilStats = nullptr;
    if (save.Type == SedimentaryRockSaveType::SedimentaryRock && save.HasFossil()) {
        // A fossil id that loads nothing leaves this null, and the rock is rebuilt as an empty
        // one.
        fossilStats = Fossil::FossilData::LoadFromResources(save.FossilSave.FossilStatsID);
        float health = save.FossilSave.RemainingHealth;
        // -1 has to be excluded first, because it would otherwise pass as health below zero. So -1
        // and 0.5 keep the fossil, while 0 drops it.
        if (fossilStats != nullptr && health != -1 && health <= 0) {
            Engine::Log::Warning("The saved " + fossilStats->ID() +
                                 " was crushed; its rock comes back without it");
            fossilStats = nullptr;
        }
    }
    CreateRockData data{&Engine::GameObject::Create("Rock"), stoneStats, fossilStats, stoneSave.StoneMeshId};
    return Build(data, pieceInteract, Stone::StoneLevel(stoneSave.BaseHealth, stoneSave.Level),
                 stoneSave.ShatterSeed, &save);
}

// Records that cannot be rebuilt are skipped, so positions may shift: if the second of four fails,
// rocks[1] comes from saves[2]. Callers must not pair the two lists by index.
std::vector<IRock*> RockCreator::CreateFromSave(const std::vector<SedimentaryRockSave>& saves,
                                                FossilAndStone::IPieceInteract* pieceInteract) {
    std::vector<IRock*> rocks;
    for (const SedimentaryRockSave& save : saves)
        if (IRock* rock = CreateFromSave(save, pieceInteract)) rocks.push_back(rock);
    return rocks;
}

// Only the asset's own tool action is reflected; the override is left out and has to be set again
// at run time.
void CollectableItemCreator::Reflect(Engine::Reflector& r) {
    ScriptableObject::Reflect(r);
    r("_pieceInteract", _pieceInteract);
}

// The asset field holds a general ScriptableObject, so the cast gives null when it is unset or
// does not implement IPieceInteract.
FossilAndStone::IPieceInteract* CollectableItemCreator::PieceInteract() const {
    if (FossilAndStone::IPieceInteract* chosen = _override.Get()) return chosen;
    return dynamic_cast<FossilAndStone::IPieceInteract*>(_pieceInteract.Get());
}

ICollectableItem* CollectableItemCreator::CreateFromSave(const SedimentaryRockSave& save) {
    if (save.Type == SedimentaryRockSaveType::CleanFossil) {
        // The cast accepts FossilStats only; a fossil of another data type ends in the same error
        // as an unknown id.
        auto* stats = dynamic_cast<Fossil::FossilStats*>(
            Fossil::FossilData::LoadFromResources(save.FossilSave.FossilStatsID));
        if (stats == nullptr) {
            Engine::Log::Error("A saved cleaned fossil names the kind '" + save.FossilSave.FossilStatsID +
                               "', which does not exist");
            return nullptr;
        }
        Engine::GameObject& object = Engine::GameObject::Create("CleanedFossil");
        CleanedFossil* fossil = object.AddComponent<CleanedFossil>().Init(*stats);
        // When Init gives null, the object just created is removed and null is returned.
        if (fossil == nullptr) Engine::Destroy(object);
        return fossil;
    }
    return RockCreator::CreateFromSave(save, PieceInteract());
}
}  // namespace Core::CompleteRock
