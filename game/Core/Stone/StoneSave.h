/*
 * Plain data for saving a stone: its kind, mesh and seed, its progress, and a list of the
 * fragments still alive. Each struct lists its fields in a Reflect template, which hands a visitor
 * the key and a reference to the field. One list can therefore serve a visitor that writes and one
 * that reads.
 */
#pragma once

#include <string>
#include <vector>

namespace Core::Stone {

// One live fragment of a saved stone.
struct StonePieceSave {
    float RemainingHealth = 0;
    std::string Name;
    std::string StonePieceStatsID;

    StonePieceSave() = default;
    StonePieceSave(float remainingHealth, std::string name, std::string stonePieceStatsID)
        : RemainingHealth(remainingHealth), Name(std::move(name)), StonePieceStatsID(std::move(stonePieceStatsID)) {}

    // The strings are the keys in the save, so renaming one cuts off the values in existing saves,
    // while renaming only the C++ member does not.
    template <class V>
    void Reflect(V& v) {
        v("RemainingHealth", RemainingHealth);
        v("Name", Name);
        v("StonePieceStatsID", StonePieceStatsID);
    }
};

// A saved stone. The JSON follows the member order; the constructor keeps its own argument order.
struct StoneSave {
    std::string StoneStatsId;
    std::string StoneMeshId;
    std::string SplitBehaviorID;
    int ShatterSeed = 0;
    std::vector<StonePieceSave> remainedPieces;
    int PiecesDestroyed = 0;
    float BaseHealth = 0;
    int Level = 0;

    StoneSave() = default;
    // Mind the order when calling: level comes before baseHealth although the members stand the
    // other way round, and int and float convert silently. The mesh id comes last, next to another
    // string, so the compiler accepts swapped ids too.
    StoneSave(std::string stoneRenderStatsID, int shatterSeed, std::vector<StonePieceSave> remainedPieces_,
              int piecesDestroyed, int level, float baseHealth, std::string splitBehaviorID, std::string stoneMeshId)
        : StoneStatsId(std::move(stoneRenderStatsID)), StoneMeshId(std::move(stoneMeshId)),
          SplitBehaviorID(std::move(splitBehaviorID)), ShatterSeed(shatterSeed), remainedPieces(std::move(remainedPieces_)),
          PiecesDestroyed(piecesDestroyed), BaseHealth(baseHealth), Level(level) {}

    template <class V>
    void Reflect(V& v) {
        v("StoneStatsId", StoneStatsId);
        v("StoneMeshId", StoneMeshId);
        v("SplitBehaviorID", SplitBehaviorID);
        v("ShatterSeed", ShatterSeed);
        v("remainedPieces", remainedPieces);
        v("PiecesDestroyed", PiecesDestroyed);
        v("BaseHealth", BaseHealth);
        v("Level", Level);
    }
};
}  // namespace Core::Stone
