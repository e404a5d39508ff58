#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "game/Core/Stone/StonePieceStats.h"
#include "game/Core/Stone/StoneSave.h"
#include "game/Tools/Geometry/InsideColliderAction.h"

namespace Core::Stone {

// Where each kept fragment's data comes from: fresh for a new rock, the record for a rebuilt one. Index i
// is the fragment's place among the fragments ValidateFragments kept.
class IStoneShatterData {
public:
    virtual ~IStoneShatterData() = default;
    virtual StonePieceStats* GetStats(int index) = 0;
    virtual float GetHealth(int index) = 0;
    virtual int GetNumberOfPieces() = 0;
    virtual int GetShatterSeed() = 0;
    // The fragments to keep, in their order; the others are destroyed.
    virtual std::vector<Engine::GameObject*> ValidateFragments(
        const std::vector<Engine::GameObject*>& pieces) = 0;
    virtual bool EmptyRock() const = 0;
    // Pieces whose health is -1 (full) start at this share of their maximum instead.
    virtual float HealthShare() const { return 1; }
};

// A fresh rock: a random piece kind per fragment, full health, and for a rock with a fossil the removal of
// the slivers that lie inside it.
class RandomShatterData final : public IStoneShatterData {
public:
    static constexpr int OUTSIDE_POINTS_LIMIT = 20;

    // A seed of 0 is replaced by a random one from 1 to 100. The inside check, when given, must outlive this.
    RandomShatterData(std::vector<StonePieceStats*> stoneMaterials, bool emptyRock, int seed,
                      const Korvath::Tools::InsideColliderDestroy* insideColliderAction);

    StonePieceStats* GetStats(int index) override;
    float GetHealth(int) override { return -1; }
    int GetNumberOfPieces() override { return _piecesDestroyed; }
    int GetShatterSeed() override { return _seed; }
    void SetSeed(int seed) { _seed = seed; }
    std::vector<Engine::GameObject*> ValidateFragments(
        const std::vector<Engine::GameObject*>& pieces) override;
    bool EmptyRock() const override { return _emptyRock; }
    float HealthShare() const override { return _healthShare; }
    // A stored rock whose record no longer fits its fracture, made anew: every piece at the share of
    // health the rock had, the pieces it had lost still counted.
    void SetRebuilt(float healthShare, int piecesDestroyed) {
        _healthShare = healthShare;
        _piecesDestroyed = piecesDestroyed;
    }

private:
    std::vector<StonePieceStats*> _stoneMaterials;
    const Korvath::Tools::InsideColliderDestroy* _insideColliderAction;
    int _seed;
    bool _emptyRock;
    float _healthShare = 1;
    int _piecesDestroyed = 0;
};

// A rock rebuilt from its record. Fragments are matched to saved pieces by name, and each kept fragment
// reads its own saved piece: a saved name the fracture no longer makes costs only that piece, never shifts
// the others' health and kind. A piece kind that no longer exists falls back to the first given kind,
// with an error, and keeps its saved health.
class SavesShatterData final : public IStoneShatterData {
public:
    SavesShatterData(std::vector<StonePieceSave> stonePieceSaves, int shatterSeed,
                     std::vector<StonePieceStats*> stats, int numberOfPieces, bool emptyRock);

    StonePieceStats* GetStats(int index) override;
    float GetHealth(int index) override;
    int GetNumberOfPieces() override { return _numberOfPieces; }
    int GetShatterSeed() override { return _shatterSeed; }
    std::vector<Engine::GameObject*> ValidateFragments(
        const std::vector<Engine::GameObject*>& pieces) override;
    bool EmptyRock() const override { return _emptyRock; }

    // Saved names no kept fragment matched (after ValidateFragments).
    std::vector<std::string> UnmatchedNames() const;

private:
    const StonePieceSave* Kept(int index) const;

    std::vector<StonePieceStats*> _stats;
    std::vector<StonePieceSave> _stonePieceSaves;
    std::map<std::string, size_t, std::less<>> _byName;
    std::vector<size_t> _kept;
    int _numberOfPieces;
    int _shatterSeed;
    bool _emptyRock;
};
}  // namespace Core::Stone
