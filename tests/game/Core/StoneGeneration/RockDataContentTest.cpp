/*
 * Loads the shipped recipes and stone kinds, makes rocks from them and sends those rocks through a
 * save and restore. The fixture redirects only the data folder, so assets come from the normal
 * content folder while stored state goes to a temporary place. ExpectPiecesAndRoundTrip does the
 * checks shared by the recipe case and the tutorial case, and it damages the rock it is given. The
 * last case makes no rocks; it compares the list of stone kinds with what the recipes can draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Core/Paths.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Core/Random.h"
#include "engine/Data/Json.h"
#include "engine/Data/Resources.h"
#include "engine/Render/ArtCache.h"
#include "game/Core/Fossil/FossilData.h"
#include "game/Core/Stone/StoneGroupStats.h"
#include "game/Core/Stone/StonePiecesCompound.h"
#include "game/Core/StoneGeneration/RandomRockData.h"
#include "game/Core/StoneGeneration/RockCreator.h"
#include "game/Core/StoneGeneration/RuntimeFracture.h"
#include "game/Setup/GameSetup.h"
#include "libs/MemorySaveSystem/Memory.h"

// The shipped stone kinds and location recipes, run through the real rock pipeline: a rock that cannot be
// made, holds no fossil on a visit's first draw, or does not come back from its record is a content fault.
namespace {
using namespace Core::CompleteRock;
using Core::FossilAndStone::NullPieceInteract;
using Korvath::Vastrel::Stones::Generation::RangeCalculateStoneLevel;

// Health is compared exactly, so a record has to bring back the very same float.
struct PieceState {
    float health;
    std::string kind;
    bool operator==(const PieceState&) const = default;
};

// Maps each piece's name to its state, which makes the comparison independent of the order in
// which a restore builds the pieces.
std::map<std::string, PieceState> Pieces(IRock& rock) {
    std::map<std::string, PieceState> pieces;
    for (const auto& piece : rock.Stone().Compound()->StonePieces())
        pieces[piece.Core()->GetGameObject().GetName()] = {piece.Core()->Health().Value(), piece.Stats()->ID()};
    return pieces;
}

// Resets the engine's global state on both sides of a case, because the player loop, the resources
// and the memory store are shared by the whole process.
class ShippedRocks : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PlayerLoop::Reset();
        Engine::PlayerLoop::UseManualClock();
        Game::RegisterAllTypes();
        Engine::Random::InitState(23);
        Core::FossilAndStone::RuntimeFracture::ClearCache();
        // A random suffix keeps test processes that run at the same time out of each other's
        // folder.
        std::random_device seed;
        _dataFolder = std::filesystem::temp_directory_path() / ("vastrel-shipped-rocks-" + std::to_string(seed()));
        Engine::Paths::SetDataFolder(_dataFolder);
        MemorySaveSystem::Memory::ResetForTests();
        Engine::Resources::UnloadAll();
        Engine::Resources::ClearErrors();
        Engine::ArtCache::Clear();
    }
    void TearDown() override {
        Engine::PlayerLoop::Reset();
        Engine::Resources::UnloadAll();
        Engine::Resources::ClearErrors();
        MemorySaveSystem::Memory::ResetForTests();
        Engine::ArtCache::Clear();
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail the case.
        std::error_code ec;
        std::filesystem::remove_all(_dataFolder, ec);
    }

    // Checks a fresh fossil rock's pieces against its stone kind, then saves it (with one piece hurt and
    // one killed) and rebuilds it from the record.
    void ExpectPiecesAndRoundTrip(SedimentaryRock& rock) {
        // A failed ASSERT in here only leaves this helper; the calling case carries on with its
        // next step.
        Core::Stone::StoneStats* kind = rock.Stone().StoneStats();
        ASSERT_NE(kind, nullptr);
        ASSERT_NE(kind->StoneGroupStats(), nullptr) << kind->ID();
        std::vector<Core::Stone::StonePieceStats*> allowed = kind->StoneGroupStats()->PieceStats();
        const auto& pieces = rock.Stone().Compound()->StonePieces();
        // Also makes the fixed indexes 0 and 3 used below valid.
        ASSERT_GE(pieces.size(), 10u) << kind->ID();
        for (const auto& piece : pieces) {
            // Compares addresses, not ids: a piece must use the same loaded asset that its group
            // lists.
            EXPECT_NE(std::find(allowed.begin(), allowed.end(), piece.Stats()), allowed.end())
                << kind->ID() << " made a piece of a kind outside its group";
            EXPECT_GT(piece.Core()->Health().MaxValue(), 0.0f);
        }
        ASSERT_NE(rock.Fossil().Core(), nullptr);

        // Piece 0 is hurt before piece 3 is killed, so both indexes are used while the list is
        // still complete. The record then holds one piece at half health and lacks another.
        pieces[0].Core()->GetDamage(pieces[0].Core()->Health().MaxValue() / 2);
        pieces[3].Core()->GetDamage(1e6f);
        std::map<std::string, PieceState> before = Pieces(rock);
        SedimentaryRockSave save;
        ASSERT_TRUE(Engine::FromJson(Engine::ToJson(rock.CreateSave()), save));
        EXPECT_EQ(save.StoneSave.StoneStatsId, kind->ID());
        // The callers name no mesh, so the one that was picked has to be written into the record
        // or a restore could not find it again.
        EXPECT_FALSE(save.StoneSave.StoneMeshId.empty());

        auto* again = dynamic_cast<SedimentaryRock*>(RockCreator::CreateFromSave(save, &tool));
        ASSERT_NE(again, nullptr) << kind->ID();
        EXPECT_EQ(Pieces(*again), before) << kind->ID();
        EXPECT_EQ(again->Stone().Level().Level(), rock.Stone().Level().Level());
        // Saving the restored rock once more shows that it kept the recorded mesh and did not pick
        // a new one.
        EXPECT_EQ(again->CreateSave().StoneSave.StoneMeshId, save.StoneSave.StoneMeshId);
        ASSERT_NE(again->Fossil().Stats(), nullptr);
        // The same address on both sides means that the recorded id led back to the same loaded
        // fossil asset.
        EXPECT_EQ(again->Fossil().Stats(), rock.Fossil().Stats());
    }

    NullPieceInteract tool;
    Engine::LogCapture log;

private:
    std::filesystem::path _dataFolder;
};
}  // namespace

TEST_F(ShippedRocks, EveryKindOfEveryLocationRecipeMakesAFossilRockAtItsLevelsThatComesBackFromItsSave) {
    for (const char* site : {"Quarry", "Desert", "Cliffs", "Tundra", "Volcano"}) {
        SCOPED_TRACE(site);
        auto* data = Engine::Resources::Load<RandomRockData>(std::string("RockData/") + site);
        ASSERT_NE(data, nullptr);
        // Comes before the tables and draws are used below.
        data->Init();
        // Shared by all the rocks of a site. The shatter object gets its address, so it is
        // declared first and outlives it.
        RangeCalculateStoneLevel levels(data->MinLevel(), data->MaxLevel());
        RandomRocksShatter shatter(&tool, &levels);
        for (const auto& entry : data->EditorStoneStats().Values()) {
            Core::Stone::StoneStats* kind = entry.Object.Get();
            ASSERT_NE(kind, nullptr);
            SCOPED_TRACE(kind->ID());
            Core::Fossil::FossilDice* table = data->RuntimeTable(*kind);
            ASSERT_NE(table, nullptr) << "a kind without a drop table";
            // A fresh table's barren entry starts at 0, so the first draw always holds a fossil.
            Core::Fossil::FossilData* fossil = data->GetFossilStats(*kind);
            ASSERT_NE(fossil, nullptr);
            std::vector<Core::Fossil::FossilData*> drops = table->Values();
            // The fossil must come from this kind's own table, not from that of another kind in
            // the recipe.
            EXPECT_NE(std::find(drops.begin(), drops.end(), fossil), drops.end());
            auto* rock = dynamic_cast<SedimentaryRock*>(
                shatter.Create(RandomRockDataCreator::CreateRockData(fossil, kind)));
            ASSERT_NE(rock, nullptr);
            EXPECT_EQ(rock->Fossil().Stats(), fossil);
            int level = rock->Stone().Level().Level();
            // Both ends are allowed: with a range of 2 to 4, the levels 2, 3 and 4 all pass.
            EXPECT_GE(level, data->MinLevel());
            EXPECT_LE(level, data->MaxLevel());
            ExpectPiecesAndRoundTrip(*rock);
        }
        // The loop above visits the kinds one by one; this takes the recipe's own draw, which must
        // also land on a kind that has a table.
        Core::Stone::StoneStats* picked = data->RuntimeStoneStats();
        ASSERT_NE(picked, nullptr);
        EXPECT_NE(data->RuntimeTable(*picked), nullptr) << "the recipe draws a kind it has no table for";
    }
    // The capture is not cleared between sites, so one error or warning from any of the five fails
    // the case. That includes warnings logged while a record is restored.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
}

TEST_F(ShippedRocks, TheTutorialStoneMakesAnAmmoniteRockOfSoftPieces) {
    Core::Stone::StoneStats* kind = Core::Stone::StoneStats::LoadFromResources("TutorialStone");
    ASSERT_NE(kind, nullptr);
    auto* rock = dynamic_cast<SedimentaryRock*>(RockCreator::CreateRock(
        Core::Fossil::FossilData::LoadFromResources("Ammonite"), *kind, 1, &tool));
    ASSERT_NE(rock, nullptr);
    // Checked before the helper runs, while every piece of the rock is still there.
    for (const auto& piece : rock->Stone().Compound()->StonePieces()) EXPECT_EQ(piece.Stats()->ID(), "SoftLimestone");
    ExpectPiecesAndRoundTrip(*rock);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(ShippedRocks, EveryStoneKindIsDrawnBySomeRecipeOrIsTheTutorialStone) {
    // Starts with the one kind that is allowed to be in no recipe.
    std::vector<std::string> drawn{"TutorialStone"};
    for (auto* data : Engine::Resources::LoadAll<RandomRockData>("RockData"))
        for (const auto& entry : data->EditorStoneStats().Values())
            if (entry.Object) drawn.push_back(entry.Object->ID());
    std::vector<Core::Stone::StoneStats*> kinds = Core::Stone::StoneStats::LoadFromResources();
    // If the load found few kinds or none, the loop below would pass without checking much, so a
    // minimum is required.
    EXPECT_GE(kinds.size(), 11u);
    for (Core::Stone::StoneStats* kind : kinds)
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), kind->ID()), drawn.end()) << kind->ID() << " is never drawn";
}
