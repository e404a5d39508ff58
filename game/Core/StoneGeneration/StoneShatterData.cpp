/*
 * Answers the questions on which a new stone and a restored one differ: which fragments stay, and
 * what kind and health each piece has. The random source draws a kind on each request and drops
 * fragments that its inside check finds; the saved source matches fragments to saved pieces by
 * name. For the saved source ValidateFragments must run before GetStats and GetHealth, because it
 * fills the table that turns their index into a saved piece.
 */
#include "game/Core/StoneGeneration/StoneShatterData.h"

#include <set>

#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Render/MeshFilter.h"
#include "libs/QuovarExtentions/Random/RandomTools.h"

namespace Core::Stone {

// A seed of 0 asks for a random one; any other seed is kept, so the same cut can be made again.
RandomShatterData::RandomShatterData(std::vector<StonePieceStats*> stoneMaterials, bool emptyRock, int seed,
                                     const Korvath::Tools::InsideColliderDestroy* insideColliderAction)
    : _stoneMaterials(std::move(stoneMaterials)),
      _insideColliderAction(insideColliderAction),
      _seed(seed == 0 ? Engine::Random::Range(1, 101) : seed),
      _emptyRock(emptyRock) {}

StonePieceStats* RandomShatterData::GetStats(int) {
    // The index is ignored and each call draws anew, so two calls for one fragment can give
    // different kinds. IterateFragments therefore asks once per fragment and reuses the answer.
    // With no materials the piece gets no stats.
    if (_stoneMaterials.empty()) return nullptr;
    return _stoneMaterials[static_cast<size_t>(
        QuovarExtentions::Random::RandomTools::RandomIndex(_stoneMaterials))];
}

std::vector<Engine::GameObject*> RandomShatterData::ValidateFragments(
    const std::vector<Engine::GameObject*>& pieces) {
    if (_insideColliderAction == nullptr) return pieces;
    std::vector<Engine::GameObject*> kept;
    kept.reserve(pieces.size());
    for (Engine::GameObject* piece : pieces) {
        auto* filter = piece->GetComponent<Engine::MeshFilter>();
        // A fragment without a mesh cannot be tested and counts as outside, so it is kept.
        bool inside = filter != nullptr && filter->GetSharedMesh() != nullptr &&
                      _insideColliderAction->Check().IsFragmentInsideWithLimit(
                          filter->GetSharedMesh()->GetData(), piece->GetTransform(), OUTSIDE_POINTS_LIMIT);
        // The check's own action has already destroyed an inside fragment; it must not be drawn or merged
        // before the end of the frame either.
        if (inside)
            piece->SetActive(false);
        else
            kept.push_back(piece);
    }
    return kept;
}

SavesShatterData::SavesShatterData(std::vector<StonePieceSave> stonePieceSaves, int shatterSeed,
                                   std::vector<StonePieceStats*> stats, int numberOfPieces, bool emptyRock)
    : _stats(std::move(stats)),
      _stonePieceSaves(std::move(stonePieceSaves)),
      _numberOfPieces(numberOfPieces),
      _shatterSeed(shatterSeed),
      _emptyRock(emptyRock) {
    // For a repeated name emplace keeps the first entry. Saves named A, B, A give A to 0 and B to
    // 1; entry 2 can never be matched and turns up in UnmatchedNames.
    for (size_t i = 0; i < _stonePieceSaves.size(); ++i) _byName.emplace(_stonePieceSaves[i].Name, i);
}

std::vector<Engine::GameObject*> SavesShatterData::ValidateFragments(
    const std::vector<Engine::GameObject*>& pieces) {
    std::vector<Engine::GameObject*> kept;
    std::set<size_t> used;
    // The table runs parallel to the returned list. With fragments P0, P1, P2 and saves P2, P0,
    // the list is P0, P2 and the table is 1, 0, so index 0 reads save 1. Clearing it lets a second
    // call start over.
    _kept.clear();
    for (Engine::GameObject* piece : pieces) {
        auto it = _byName.find(piece->GetName());
        // A name the fracture makes twice matches once: the second fragment has no piece of its own.
        if (it != _byName.end() && used.insert(it->second).second) {
            kept.push_back(piece);
            _kept.push_back(it->second);
        } else {
            // Switched off first, since the object may still be there until the end of the frame
            // and would be drawn or merged.
            piece->SetActive(false);
            Engine::Destroy(*piece);
        }
    }
    return kept;
}

std::vector<std::string> SavesShatterData::UnmatchedNames() const {
    // Before ValidateFragments has run the table is empty, so all saved names count as unmatched.
    std::set<size_t> used(_kept.begin(), _kept.end());
    std::vector<std::string> names;
    for (size_t i = 0; i < _stonePieceSaves.size(); ++i)
        if (!used.count(i)) names.push_back(_stonePieceSaves[i].Name);
    return names;
}

const StonePieceSave* SavesShatterData::Kept(int index) const {
    // An index outside the kept list gives null, which GetStats and GetHealth turn into their
    // fallbacks.
    if (index < 0 || static_cast<size_t>(index) >= _kept.size()) return nullptr;
    return &_stonePieceSaves[_kept[static_cast<size_t>(index)]];
}

StonePieceStats* SavesShatterData::GetStats(int index) {
    const StonePieceSave* save = Kept(index);
    // A piece without a save takes the first kind. An unknown saved ID gets the same fallback but
    // is logged as well, so the stone is still rebuilt.
    if (save == nullptr) return _stats.empty() ? nullptr : _stats.front();
    for (StonePieceStats* stats : _stats)
        if (stats != nullptr && stats->ID() == save->StonePieceStatsID) return stats;
    Engine::Log::Error(
        "The saved piece " + save->Name + " names the piece kind '" + save->StonePieceStatsID +
        "', which does not exist; it is rebuilt as " +
        (_stats.empty() || _stats.front() == nullptr ? std::string("nothing") : _stats.front()->ID()));
    return _stats.empty() ? nullptr : _stats.front();
}

float SavesShatterData::GetHealth(int index) {
    const StonePieceSave* save = Kept(index);
    // The -1 is the value that IterateFragments takes as no saved health.
    return save != nullptr ? save->RemainingHealth : -1;
}
}  // namespace Core::Stone
