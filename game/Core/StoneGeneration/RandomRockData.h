#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Data/ScriptableObject.h"
#include "engine/Physics/Collider.h"
#include "engine/Render/MeshFilter.h"
#include "engine/Render/MeshRenderer.h"
#include "game/Core/Fossil/FossilDice.h"
#include "game/Core/Stone/StoneLevel.h"
#include "game/Core/Stone/StoneStats.h"
#include "game/Core/StoneGeneration/RockCreator.h"
#include "game/Core/StoneGeneration/StoneCreator.h"
#include "libs/QuovarExtentions/Random/Random.h"

namespace Core::CompleteRock {

// A location's rock recipe (an asset per location): weighted stone kinds, the drop table of each kind,
// how many preview rocks a generation makes and their level range. Init makes the run-time table copies
// the draws use; the recipe owns them, and a new Init replaces them (their weights are stored under their
// tables' keys after every draw, so the copies of the next visit start where these stopped).
class RandomRockData : public Engine::ScriptableObject {
public:
    struct FossilVariation {
        Engine::Ref<Stone::StoneStats> Key;
        Engine::Ref<Fossil::FossilDice> Value;
        template <class V>
        void Reflect(V& v) {
            v("Key", Key);
            v("Value", Value);
        }
    };

    RandomRockData& Init();
    int Amount() const { return _amount; }
    int MinLevel() const { return _minLevel; }
    int MaxLevel() const { return _maxLevel; }
    // One weighted pick of a stone kind (the weights then shift).
    Stone::StoneStats* RuntimeStoneStats();
    // One draw from the kind's run-time table; none, with an error, for a kind without a table.
    Fossil::FossilData* GetFossilStats(Stone::StoneStats& stoneStats);
    QuovarExtentions::Random::Random<Engine::Ref<Stone::StoneStats>>& EditorStoneStats() {
        return _stoneStats;
    }
    std::vector<FossilVariation>& FossilVariations() { return _fossilVariations; }
    Fossil::FossilDice* RuntimeTable(const Stone::StoneStats& stoneStats) const;

    void Reflect(Engine::Reflector& r) override;

private:
    QuovarExtentions::Random::Random<Engine::Ref<Stone::StoneStats>> _stoneStats;
    std::vector<FossilVariation> _fossilVariations;
    int _amount = 3;
    int _minLevel = 1;
    int _maxLevel = 2;
    std::optional<QuovarExtentions::Random::Random<Engine::Ref<Stone::StoneStats>>> _stoneStatsRuntime;
    std::map<const Stone::StoneStats*, Fossil::FossilDice*> _fossilVariationsRuntime;
    std::map<const Fossil::FossilDice*, std::unique_ptr<Fossil::FossilDice>> _fossilDiceRuntime;
};

// A preview rock: the stone already cut (its fragments hidden) and shown whole on its own renderer until
// it is picked and converted.
class NotReadyRock : public Engine::Component {
public:
    void Init(Stone::SplittedStone splittedStone, Stone::StoneStats& stoneStats);
    void SetVisible(bool visible);
    // Raises Converted the first time only.
    void TriggerConverted();
    const std::optional<Stone::SplittedStone>& SplittedStone() const { return _splittedStone; }
    Stone::StoneStats* StoneStats() const { return _stoneStats.Get(); }
    Engine::Event<NotReadyRock*>& Converted() { return _convertedEvent; }

    std::string_view TypeName() const override { return "NotReadyRock"; }

private:
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    Engine::Ref<Engine::MeshFilter> _meshFilter;
    std::optional<Stone::SplittedStone> _splittedStone;
    Engine::Ref<Stone::StoneStats> _stoneStats;
    Engine::Event<NotReadyRock*> _convertedEvent;
    bool _converted = false;
};

// Turns a picked preview into a real rock: its fossil drawn and cut, its waiting fragments made pieces.
class NotReadyRockConverter {
public:
    // Shares the level calculator. The tool action is followed by Ref, as the pieces follow it: one that is
    // gone (or not an engine object, such as the null action) reads as none, and its rocks' pieces take
    // taps without acting. A converter whose recipe is gone makes nothing.
    NotReadyRockConverter(
        FossilAndStone::IPieceInteract* pieceInteract,
        std::shared_ptr<Korvath::Vastrel::Stones::Generation::IStoneLevelCalculate> stoneLevelCalculate,
        RandomRockData* data)
        : _pieceInteract(pieceInteract), _data(data), _stoneLevelCalculate(std::move(stoneLevelCalculate)) {}
    // Null when the preview cannot be converted; a throw leaves the preview as it was, to be converted again.
    IRock* CreateRock(NotReadyRock& notReadyRock);

private:
    Engine::Ref<FossilAndStone::IPieceInteract> _pieceInteract;
    Engine::Ref<RandomRockData> _data;
    std::shared_ptr<Korvath::Vastrel::Stones::Generation::IStoneLevelCalculate> _stoneLevelCalculate;
};

// The preview's tap target: converts on first access and hands out the same rock afterwards. Only a
// conversion that gave a rock counts: one that failed or threw is tried again at the next access.
class NotReadyRockSelector : public Engine::Component, public IRockSelector {
public:
    // The converter is shared by the location's previews and whoever laid them out: each keeps it alive, so
    // a preview never outlives it, whatever order the scene ends in.
    void Init(std::shared_ptr<NotReadyRockConverter> converter) { _converter = std::move(converter); }
    IRock* Rock() const override;
    void CleanUp() override;
    std::string_view TypeName() const override { return "NotReadyRockSelector"; }

protected:
    void Awake() override;

private:
    mutable Engine::Ref<IRock> _rock;
    mutable bool _made = false;
    Engine::Ref<NotReadyRock> _notReadyRock;
    Engine::Ref<Engine::Collider> _collider;
    std::shared_ptr<NotReadyRockConverter> _converter;
};

// Fresh rocks from recipes, at levels from a calculator.
class RandomRocksShatter {
public:
    RandomRocksShatter(FossilAndStone::IPieceInteract* instrumentManager,
                       Korvath::Vastrel::Stones::Generation::IStoneLevelCalculate* stoneLevelCalculate)
        : _stoneLevelCalculate(stoneLevelCalculate), _instrumentManager(instrumentManager) {}
    IRock* Create(const CreateRockData& preparation);
    std::vector<IRock*> Create(const std::vector<CreateRockData>& preparations);

private:
    Korvath::Vastrel::Stones::Generation::IStoneLevelCalculate* _stoneLevelCalculate;
    FossilAndStone::IPieceInteract* _instrumentManager;
};

struct RandomRockDataCreator {
    static CompleteRock::CreateRockData CreateRockData(Fossil::FossilData* fossilStats,
                                                       Stone::StoneStats* stoneStats);
    static CompleteRock::CreateRockData CreateRockData(RandomRockData& data);
};

struct NotReadyRockCreator {
    // data.Amount previews copied from the template (a resource path), each cut by a seed from 1 to 99.
    static std::vector<NotReadyRock*> Create(RandomRockData& data, std::string_view notReadyRockPrefab);
};

// data.Amount fresh rocks drawn from the recipe, at levels from MinLevel to MaxLevel.
std::vector<IRock*> CreateRandomRocks(RandomRockData& data, FossilAndStone::IPieceInteract* pieceInteract);
}  // namespace Core::CompleteRock
