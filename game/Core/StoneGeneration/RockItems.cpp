/*
 * Implements rocks and freed fossils as items that can be broken, stored, shown and saved. A rock
 * is wired once by InitControllers, which takes over its links, subscribes to their events and
 * builds the merged mesh; saving, interaction and the burst dereference those links, so wiring has
 * to come first. After that, events drive the rock: a mesh request rebuilds the merged mesh, the
 * loss of all pieces ends the subscriptions, and the fossil's death starts the burst. Rocks and
 * freed fossils write the same save type under different tags, with a default in the half they
 * lack.
 */
#include "game/Core/StoneGeneration/RockItems.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Data/SceneFile.h"
#include "game/Core/Fossil/FossilMesh.h"
#include "game/Core/Stone/StonePiecesCompound.h"
#include "game/Core/Stone/StonePiecesWatcher.h"

namespace Core::CompleteRock {

void RockBase::FindComponents() {
    Engine::GameObject& self = GetGameObject();
    // A reference is looked up only while it is empty, so the repeated calls from InitStone,
    // SetVisible and CrashAll cost little. The combiner and the icon maker may stay null, and
    // their users check for that; only the renderer is added when missing.
    if (_meshCombiner.Get() == nullptr) _meshCombiner = self.GetComponent<FossilAndStone::MeshCombiner>();
    if (_screenshot.Get() == nullptr) _screenshot = self.GetComponent<RockIconMaker>();
    if (_meshRenderer.Get() == nullptr) {
        auto* renderer = self.GetComponent<Engine::MeshRenderer>();
        if (renderer == nullptr) renderer = &self.AddComponent<Engine::MeshRenderer>();
        _meshRenderer = renderer;
    }
}

void RockBase::InitStone(std::unique_ptr<Stone::StoneLinks> stone) {
    FindComponents();
    _stone = std::move(stone);
    _watcher.Clear();
    // StoneCleaned is virtual, so for a rock with a fossil this handler reaches the override,
    // which also removes the fossil's collider.
    _watcher += _stone->PiecesWatcher().OnAllPiecesDestroy().Add([this] { StoneCleaned(); });
    _watcher += _stone->PiecesWatcher().OnNeedUpdateMesh().Add([this] { UpdateMesh(); });
}

void RockBase::UpdateMesh() {
    FossilAndStone::MeshCombiner* combiner = _meshCombiner.Get();
    if (combiner == nullptr) return;
    // The list is built afresh on each call and replaces the previous one. It must be set before
    // CombineMeshes runs, or the merge would use the filters of the last call. Without a stone the
    // list is empty and the merge still happens.
    std::vector<Engine::Ref<Engine::MeshFilter>> skip;
    if (_stone != nullptr)
        if (Stone::StonePiecesCompound* compound = _stone->Compound())
            for (Engine::MeshFilter* filter : compound->GetMeshFiltersNotInRenderGroup())
                skip.emplace_back(filter);
    combiner->SetMeshFiltersToSkip(std::move(skip));
    combiner->CombineMeshes();
}

void RockBase::StoneCleaned() {
    // Once the last piece is gone the rock stops listening, so later piece events no longer
    // rebuild the mesh.
    _watcher.Clear();
}

std::shared_ptr<Engine::Sprite> RockBase::Icon() const {
    RockIconMaker* maker = _screenshot.Get();
    return maker != nullptr ? maker->Value() : nullptr;
}

float RockBase::InventoryPriority() const {
    int level = _stone != nullptr ? _stone->Level().Level() : 0;
    // A level 2 stone put away at 350 s gives 2350, while a level 1 stone put away at 1400 s gives
    // 2400 and ranks higher. PriorityKey compares (2, 350) with (1, 1400) and puts the level 2
    // stone higher.
    return _timeTaken + static_cast<float>(level) * 1000.0f;
}

std::pair<int, float> RockBase::PriorityKey() const {
    return {_stone != nullptr ? _stone->Level().Level() : 0, _timeTaken};
}

void RockBase::TakeToInventory(Engine::Transform& parent) {
    // The stamp is taken anew on each call, so an item put away again moves to its latest time in
    // both orderings.
    _timeTaken = static_cast<float>(Engine::Time::RealtimeSinceStartup());
    GetTransform().SetParent(&parent, true);
    GetGameObject().SetActive(false);
}

void RockBase::SetVisible(bool visible) {
    // The lookup comes first so that the call also works before InitStone has run. Only the merged
    // mesh's renderer is switched; the object stays active, unlike with SetActive.
    FindComponents();
    if (Engine::MeshRenderer* renderer = _meshRenderer.Get()) renderer->SetEnabled(visible);
}

void RockBase::SetActive(bool active) {
    GetGameObject().SetActive(active);
}

void RockBase::Destroy() {
    // Listeners are told before the object is destroyed, so the rock they receive can still be
    // read.
    _onDestroy.Raise(this);
    Engine::Destroy(GetGameObject());
}

void SedimentaryRock::InitControllers(Fossil::FossilLinks fossil, std::unique_ptr<Stone::StoneLinks> stone) {
    // The fossil is stored before the stone is wired, because the stone's handlers lead to
    // StoneCleaned, which dereferences it.
    _fossil.emplace(std::move(fossil));
    InitStone(std::move(stone));
    _fossilDied.Clear();
    if (Fossil::FossilCore* core = _fossil->Core())
        _fossilDied += core->Health().Died().Add([this](Health::IHP*) { CrashAll(); });
    // The merge comes last: it needs the combiner found by InitStone and the new stone's compound
    // to know which filters to skip.
    UpdateMesh();
}

void SedimentaryRock::SetInteractable(bool interactable) {
    if (FossilAndStone::PiecesRoot* root = _stone->Root()) root->SetActive(interactable);
    if (Fossil::FossilMesh* mesh = _fossil->Mesh()) mesh->SetActive(interactable);
}

SedimentaryRockSave SedimentaryRock::CreateSave() {
    return SedimentaryRockSave(_fossil->CreateSave(), _stone->CreateSave(),
                               SedimentaryRockSaveType::SedimentaryRock);
}

void SedimentaryRock::StoneCleaned() {
    RockBase::StoneCleaned();
    if (Fossil::FossilCollider* collider = _fossil->Collider()) collider->Remove();
}

void SedimentaryRock::CrashAll() {
    // The subscription is dropped first, so a further death event does not start a second burst.
    _fossilDied.Clear();
    if (Stone::StonePiecesCompound* compound = _stone->Compound()) {
        std::vector<FossilAndStone::IInvisiblePiece*> pieces;
        // Only pieces with an invisible part can be crushed, so the others are left out. Collider
        // input is switched off for the whole compound before the crush, so pieces in the burst no
        // longer take tool input.
        for (const Stone::StonePiece& piece : compound->StonePieces())
            if (Stone::StoneInvisiblePiece* invisible = piece.InvisiblePiece()) pieces.push_back(invisible);
        compound->DisableColliderInputForAll();
        if (FossilAndStone::PiecesRoot* root = _stone->Root()) root->Crush(pieces);
    }
    if (FossilAndStone::PiecesRoot* fossilRoot = _fossil->Root()) {
        // The fossil's pieces take the place of its whole mesh: their root is switched on, the
        // mesh is hidden, and only the pieces still alive are crushed. A fossil without a root has
        // nothing to burst and is just hidden.
        fossilRoot->SetActive(true);
        if (Fossil::FossilMesh* mesh = _fossil->Mesh()) mesh->SetActive(false);
        fossilRoot->Crush(_fossil->Compound().LivePieces());
    } else if (Fossil::FossilMesh* mesh = _fossil->Mesh()) {
        mesh->SetActive(false);
    }
    FindComponents();
    // The merged mesh is not rebuilt here, so it would go on showing the unbroken rock over the
    // burst if its renderer stayed on.
    if (Engine::MeshRenderer* renderer = _meshRenderer.Get()) renderer->SetEnabled(false);
}

CleanedFossil* SedimentaryRock::CreateCleanFossil() {
    // The cast gives null both for missing stats and for stats of another type; either way no
    // object is created.
    auto* stats = dynamic_cast<Fossil::FossilStats*>(_fossil->Stats());
    if (stats == nullptr) return nullptr;
    Engine::GameObject& object = Engine::GameObject::Create("CleanedFossil");
    CleanedFossil* fossil = object.AddComponent<CleanedFossil>().Init(*stats);
    if (fossil == nullptr) {
        // Init has failed, so the new object is an empty shell and must not stay in the scene. The
        // rock itself is untouched in either outcome.
        Engine::Destroy(object);
        return nullptr;
    }
    return fossil;
}

void EmptyRock::InitControllers(std::unique_ptr<Stone::StoneLinks> stone) {
    InitStone(std::move(stone));
    UpdateMesh();
}

void EmptyRock::SetInteractable(bool interactable) {
    if (FossilAndStone::PiecesRoot* root = _stone->Root()) root->SetActive(interactable);
}

SedimentaryRockSave EmptyRock::CreateSave() {
    // The default fossil save only fills the slot; the EmptyRock tag tells a reader which rock to
    // rebuild.
    return SedimentaryRockSave(Fossil::FossilSave(), _stone->CreateSave(),
                               SedimentaryRockSaveType::EmptyRock);
}

CleanedFossil* CleanedFossil::Init(Fossil::FossilStats& stats) {
    _stats = &stats;
    // The model template is built only to read its mesh, material and pose; the fossil keeps none of it.
    Engine::GameObject* model = stats.FossilMesh_PREFAB().empty()
                                    ? nullptr
                                    : Engine::Templates::Instantiate(stats.FossilMesh_PREFAB());
    Fossil::FossilMesh* mesh = model != nullptr ? model->GetComponent<Fossil::FossilMesh>() : nullptr;
    if (mesh == nullptr) {
        Engine::Log::Error("FossilStats with ID " + stats.ID() + " doesn't have mesh_PREFAB!", &stats);
        if (model != nullptr) Engine::Destroy(*model);
        return nullptr;
    }
    // The model's rotation goes on the fossil itself and its scale on the child, so scaling the
    // mesh does not scale the fossil's own transform.
    GetTransform().SetRotation(model->GetTransform().GetRotation());
    Engine::GameObject& child = Engine::GameObject::Create("Mesh", &GetTransform());
    child.GetTransform().SetLocalScale(model->GetTransform().GetLocalScale());
    auto& filter = child.AddComponent<Engine::MeshFilter>();
    filter.SetSharedMesh(mesh->Mesh());
    auto& renderer = child.AddComponent<Engine::MeshRenderer>();
    renderer.SetSharedMaterial(mesh->Material());
    _meshFilter = &filter;
    _meshRenderer = &renderer;
    // The model goes only after its pose, mesh and material have been read, since the
    // Fossil::FossilMesh component that supplies the last two belongs to it.
    Engine::Destroy(*model);
    return this;
}

void CleanedFossil::TakeToInventory(Engine::Transform& parent) {
    _timeTaken = static_cast<float>(Engine::Time::RealtimeSinceStartup());
    GetTransform().SetParent(&parent, true);
    GetGameObject().SetActive(false);
}

void CleanedFossil::SetVisible(bool visible) {
    if (Engine::MeshRenderer* renderer = _meshRenderer.Get()) renderer->SetEnabled(visible);
}

void CleanedFossil::SetActive(bool active) {
    GetGameObject().SetActive(active);
}

void CleanedFossil::Destroy() {
    Engine::Destroy(GetGameObject());
}

SedimentaryRockSave CleanedFossil::CreateSave() {
    // A fossil whose Init has not run has no stats and saves an empty ID instead of dereferencing
    // null.
    return SedimentaryRockSave(Fossil::FossilSave(_stats != nullptr ? _stats->ID() : std::string(), -1),
                               Stone::StoneSave(), SedimentaryRockSaveType::CleanFossil);
}
}  // namespace Core::CompleteRock
