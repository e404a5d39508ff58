/*
 * Draws random stones and fossils and turns them into rocks, either at once or by way of previews.
 * RandomRockData draws a stone kind, then a fossil from the table tied to that kind.
 * CreateRandomRocks builds finished rocks, while NotReadyRockCreator makes stones that are already
 * cut but show their whole mesh. The first call of NotReadyRockSelector::Rock has
 * NotReadyRockConverter move a preview's fragments into a new rock. Both ways end in
 * RockCreator::Build. RandomRockData::Init has to run before fossils are drawn, because it fills
 * the tables.
 */
#include "game/Core/StoneGeneration/RandomRockData.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Core/Transform.h"
#include "engine/Data/Reflector.h"
#include "engine/Data/SceneFile.h"
#include "game/Core/Stone/StoneGroupStats.h"

namespace Core::CompleteRock {
using Korvath::Vastrel::Stones::Generation::RangeCalculateStoneLevel;

// Lists the authored fields only; the runtime copies that Init makes are not among them.
void RandomRockData::Reflect(Engine::Reflector& r) {
    ScriptableObject::Reflect(r);
    r("_stoneStats", _stoneStats);
    r("_fossilVariations", _fossilVariations);
    r("_amount", _amount);
    r("_minLevel", _minLevel);
    r("_maxLevel", _maxLevel);
}

RandomRockData& RandomRockData::Init() {
    // Cleared before the copies, since this map holds plain pointers to dice that
    // _fossilDiceRuntime owns.
    _fossilVariationsRuntime.clear();
    // The previous copies go (and stop storing); their weights were stored at every draw.
    _fossilDiceRuntime.clear();
    for (const FossilVariation& variation : _fossilVariations) {
        Stone::StoneStats* stone = variation.Key.Get();
        Fossil::FossilDice* table = variation.Value.Get();
        if (stone == nullptr || table == nullptr) {
            Engine::Log::Error(
                "RandomRockData " + GetName() + " has a fossil variation without stone kind or table", this);
            continue;
        }
        // One copy per table, however many stones use it. If stones A and B both name table T, it
        // is copied and initialised once, and draws for either come from the same dice. A stone
        // listed twice keeps its last table.
        auto& copy = _fossilDiceRuntime[table];
        if (copy == nullptr) {
            copy = table->RuntimeCopy();
            if (copy == nullptr) continue;
            copy->Init();
        }
        _fossilVariationsRuntime[stone] = copy.get();
    }
    _stoneStatsRuntime.emplace(_stoneStats);
    return *this;
}

// Builds the stone dice on demand if Init has not run; the fossil tables have no such fallback.
// The result can be null, which the callers check.
Stone::StoneStats* RandomRockData::RuntimeStoneStats() {
    if (!_stoneStatsRuntime) _stoneStatsRuntime.emplace(_stoneStats);
    return _stoneStatsRuntime->GetRandomObject().Get();
}

Fossil::FossilDice* RandomRockData::RuntimeTable(const Stone::StoneStats& stoneStats) const {
    auto it = _fossilVariationsRuntime.find(&stoneStats);
    return it != _fossilVariationsRuntime.end() ? it->second : nullptr;
}

// Each call is a new draw, so call it once per rock. A null result does not stop the rock from
// being built; it just holds no fossil.
Fossil::FossilData* RandomRockData::GetFossilStats(Stone::StoneStats& stoneStats) {
    Fossil::FossilDice* table = RuntimeTable(stoneStats);
    if (table == nullptr) {
        Engine::Log::Error("RandomRockData " + GetName() + " has no drop table for " + stoneStats.ID() +
                               "; the rock gets no fossil",
                           this);
        return nullptr;
    }
    return table->Get();
}

// Copies the model's mesh and materials to the preview's own renderer, then hides the model and
// the fragments, so one whole stone is seen.
void NotReadyRock::Init(Stone::SplittedStone splittedStone, Stone::StoneStats& stoneStats) {
    _stoneStats = &stoneStats;
    Engine::GameObject& self = GetGameObject();
    auto* filter = self.GetComponent<Engine::MeshFilter>();
    if (filter == nullptr) filter = &self.AddComponent<Engine::MeshFilter>();
    auto* renderer = self.GetComponent<Engine::MeshRenderer>();
    if (renderer == nullptr) renderer = &self.AddComponent<Engine::MeshRenderer>();
    _meshFilter = filter;
    _meshRenderer = renderer;
    if (Stone::StoneMesh* model = splittedStone.StoneMeshInstance()) {
        if (Engine::MeshFilter* modelFilter = model->MeshFilter())
            filter->SetSharedMesh(modelFilter->GetSharedMesh());
        if (auto* modelRenderer = model->GetGameObject().GetComponent<Engine::MeshRenderer>())
            renderer->SetSharedMaterials(modelRenderer->GetSharedMaterials());
        model->SetVisible(false);
    }
    for (Engine::GameObject* piece : splittedStone.Pieces())
        if (auto* pieceRenderer = piece->GetComponent<Engine::MeshRenderer>())
            pieceRenderer->SetEnabled(false);
    // Moved last, because the model and the pieces are read from it above.
    _splittedStone.emplace(std::move(splittedStone));
}

void NotReadyRock::SetVisible(bool visible) {
    if (Engine::MeshRenderer* renderer = _meshRenderer.Get()) renderer->SetEnabled(visible);
}

void NotReadyRock::TriggerConverted() {
    if (_converted) return;
    // Set before the event, so a listener that calls back in here does not raise it again.
    _converted = true;
    _convertedEvent.Raise(this);
}

// Returns null before anything is drawn or created if a needed part is missing. The preview keeps
// owning the split, so it must live until Build returns. A retry after a failure draws a new
// fossil.
IRock* NotReadyRockConverter::CreateRock(NotReadyRock& notReadyRock) {
    RandomRockData* data = _data.Get();
    Stone::StoneStats* stoneStats = notReadyRock.StoneStats();
    const auto& split = notReadyRock.SplittedStone();
    if (data == nullptr || stoneStats == nullptr || !split || split->Root() == nullptr ||
        !_stoneLevelCalculate)
        return nullptr;
    Fossil::FossilData* fossil = data->GetFossilStats(*stoneStats);
    Stone::StoneGroupStats* group = stoneStats->StoneGroupStats();
    // Without a group the base health falls back to 1.5.
    Stone::StoneLevel level(group != nullptr ? group->BaseHealth() : 1.5f, _stoneLevelCalculate->GetLevel());

    Engine::GameObject& object = Engine::GameObject::Create("Rock");
    object.GetTransform().SetRotation(notReadyRock.GetTransform().GetRotation());
    object.GetTransform().SetPosition(notReadyRock.GetTransform().GetPosition());
    Engine::Transform& root = split->Root()->GetTransform();
    Engine::Transform* rootParent = root.GetParent();
    Stone::StoneMesh* model = split->StoneMeshInstance();
    Engine::Transform* modelParent = model != nullptr ? model->GetTransform().GetParent() : nullptr;
    // The new object already stands at the preview's position and rotation, so the root and model
    // are moved with their local placement kept. Their old parents were noted above for the way
    // back on failure.
    root.SetParent(&object.GetTransform(), false);
    if (model != nullptr) model->GetTransform().SetParent(&object.GetTransform(), false);
    try {
        // The preview's fragments are used as they are: the converted rock is not cut again and keeps its
        // seed.
        return RockCreator::Build(CreateRockData{&object, stoneStats, fossil, {}}, _pieceInteract.Get(),
                                  level, split->Seed(), nullptr, &*split);
    } catch (...) {
        // Back under the preview, and the half-made rock gone, so the preview can be converted again.
        root.SetParent(rootParent, false);
        if (model != nullptr) model->GetTransform().SetParent(modelParent, false);
        Engine::Destroy(object);
        throw;
    }
}

void NotReadyRockSelector::Awake() {
    _collider = GetGameObject().GetComponent<Engine::Collider>();
    _notReadyRock = GetGameObject().GetComponent<NotReadyRock>();
}

// Converts on the first call and afterwards returns the same rock, or null once that rock is gone;
// it does not convert twice.
IRock* NotReadyRockSelector::Rock() const {
    if (!_made) {
        NotReadyRock* preview = _notReadyRock.Get();
        if (preview == nullptr || !_converter) return nullptr;
        // Marked made only once a rock exists: a conversion that throws or gives nothing leaves the preview
        // lying and convertible.
        IRock* rock = _converter->CreateRock(*preview);
        if (rock == nullptr) return nullptr;
        _rock = rock;
        _made = true;
        // Raised after _rock and _made are set, so a listener that asks for Rock() gets this rock
        // and does not start another conversion.
        preview->TriggerConverted();
    }
    return _rock.Get();
}

void NotReadyRockSelector::CleanUp() {
    // The object is fetched while this component is still valid, as Destroy(this) comes before the
    // object's own destruction.
    Engine::GameObject& preview = GetGameObject();
    if (Engine::Collider* collider = _collider.Get()) Engine::Destroy(collider);
    Engine::Destroy(this);
    Engine::Destroy(preview);
}

// Needs a level calculator, which is used without a null check. Unlike a converted preview, the
// rock gets a new seed and is cut here.
IRock* RandomRocksShatter::Create(const CreateRockData& preparation) {
    if (preparation.StoneStats == nullptr) return nullptr;
    Stone::StoneGroupStats* group = preparation.StoneStats->StoneGroupStats();
    Stone::StoneLevel level(group != nullptr ? group->BaseHealth() : 1.5f, _stoneLevelCalculate->GetLevel());
    return RockCreator::Build(preparation, _instrumentManager, level, Engine::Random::Range(1, 101), nullptr);
}

// Preparations that give no rock are left out, so the result can be shorter and its indexes need
// not match the input.
std::vector<IRock*> RandomRocksShatter::Create(const std::vector<CreateRockData>& preparations) {
    std::vector<IRock*> rocks;
    for (const CreateRockData& preparation : preparations)
        if (IRock* rock = Create(preparation)) rocks.push_back(rock);
    return rocks;
}

CreateRockData RandomRockDataCreator::CreateRockData(Fossil::FossilData* fossilStats,
                                                     Stone::StoneStats* stoneStats) {
    return {&Engine::GameObject::Create("Rock"), stoneStats, fossilStats, {}};
}

// The stone is drawn first because the fossil table depends on it; without a stone no fossil is
// drawn.
CreateRockData RandomRockDataCreator::CreateRockData(RandomRockData& data) {
    Stone::StoneStats* stone = data.RuntimeStoneStats();
    Fossil::FossilData* fossil = stone != nullptr ? data.GetFossilStats(*stone) : nullptr;
    return {&Engine::GameObject::Create("Rock"), stone, fossil, {}};
}

// Makes up to Amount() previews. A wrong template, a missing stone or a failed split destroys the
// copy and skips that turn, so the list holds only usable previews.
std::vector<NotReadyRock*> NotReadyRockCreator::Create(RandomRockData& data,
                                                       std::string_view notReadyRockPrefab) {
    std::vector<NotReadyRock*> previews;
    for (int i = 0; i < data.Amount(); ++i) {
        Stone::StoneStats* stone = data.RuntimeStoneStats();
        Engine::GameObject* copy = Engine::Templates::Instantiate(notReadyRockPrefab);
        NotReadyRock* preview = copy != nullptr ? copy->GetComponent<NotReadyRock>() : nullptr;
        if (preview == nullptr) {
            if (copy != nullptr) Engine::Destroy(*copy);
            Engine::Log::Error("The preview template " + std::string(notReadyRockPrefab) +
                               " has no NotReadyRock");
            continue;
        }
        int seed = Engine::Random::Range(1, 100);
        std::optional<Stone::SplittedStone> split =
            stone != nullptr ? Stone::StoneSplitter::Split(copy->GetTransform(), *stone, seed, {})
                             : std::nullopt;
        if (!split) {
            Engine::Destroy(*copy);
            continue;
        }
        // The stone cannot be null here: without one the split is empty and the loop has moved on.
        preview->Init(std::move(*split), *stone);
        previews.push_back(preview);
    }
    return previews;
}

std::vector<IRock*> CreateRandomRocks(RandomRockData& data, FossilAndStone::IPieceInteract* pieceInteract) {
    // Declared before the shatter, which keeps a pointer to it, so it is destroyed after it. A
    // level is asked for once per rock, not once per batch.
    RangeCalculateStoneLevel levels(data.MinLevel(), data.MaxLevel());
    RandomRocksShatter shatter(pieceInteract, &levels);
    std::vector<IRock*> rocks;
    for (int i = 0; i < data.Amount(); ++i)
        if (IRock* rock = shatter.Create(RandomRockDataCreator::CreateRockData(data))) rocks.push_back(rock);
    return rocks;
}
}  // namespace Core::CompleteRock
