/*
 * Lets the playtest bot dig twelve rocks at a site and holds the resulting median taps and mean
 * score against fixed limits. SetUp points the engine at a new data folder and resets memory,
 * player loop and resources before a case runs; TearDown resets them again and deletes the folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <random>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Core/Paths.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Data/Resources.h"
#include "game/Setup/GameSetup.h"
#include "libs/MemorySaveSystem/Memory.h"
#include "tools/Playtest/Playtest.h"

// Each site's rocks, dug by the playtest bot at the site's instrument levels, take 18 to 36 taps (median)
// and pay within a quarter of the site's planned score per rock.
namespace {
struct Band {
    const char* site;
    float score;  // planned score per rock
};
// GoogleTest finds this overload by argument lookup and prints the site name instead of the raw
// bytes of the struct.
void PrintTo(const Band& band, std::ostream* out) {
    *out << band.site;
}

class PlaytestBands : public ::testing::TestWithParam<Band> {
protected:
    void SetUp() override {
        // The random suffix keeps test processes running at the same time from sharing, and
        // deleting, one folder.
        std::random_device seed;
        _dataFolder = std::filesystem::temp_directory_path() / ("vastrel-playtest-" + std::to_string(seed()));
        Engine::Paths::SetDataFolder(_dataFolder);
        MemorySaveSystem::Memory::ResetForTests();
        Engine::PlayerLoop::Reset();
        Engine::PlayerLoop::UseManualClock();
        Game::RegisterAllTypes();
        Engine::Resources::UnloadAll();
    }
    void TearDown() override {
        Engine::PlayerLoop::Reset();
        Engine::Resources::UnloadAll();
        MemorySaveSystem::Memory::ResetForTests();
        std::filesystem::remove_all(_dataFolder);
    }

private:
    std::filesystem::path _dataFolder;
};

TEST_P(PlaytestBands, TapsAndScorePerRockFitThePlan) {
    const Band& band = GetParam();
    Engine::LogCapture quiet;
    auto levels = Playtest::SiteLevels().find(band.site);
    // A fatal assertion, because the end iterator must not be dereferenced for levels->second
    // below.
    ASSERT_NE(levels, Playtest::SiteLevels().end());
    Playtest::SiteResult result = Playtest::PlaySite(band.site, 12, levels->second);
    ASSERT_EQ(result.rocks, 12) << Playtest::Table({result});
    // Every rock came apart: no piece the site's instruments cannot break.
    EXPECT_EQ(result.cleaned + result.crushed, result.rocks) << Playtest::Table({result});
    EXPECT_GE(result.MedianTaps(), 18) << Playtest::Table({result});
    EXPECT_LE(result.MedianTaps(), 36) << Playtest::Table({result});
    // The tolerance scales with the plan: for 735 it is 183.75, so means from 551.25 to 918.75
    // pass.
    EXPECT_NEAR(result.MeanScore(), band.score, band.score * 0.25f) << Playtest::Table({result});
}

// The last argument names the cases by site; GoogleTest needs such names to be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(Sites, PlaytestBands,
                         ::testing::Values(Band{"Quarry", 735}, Band{"Desert", 1155}, Band{"Cliffs", 2090},
                                           Band{"Tundra", 3250}, Band{"Volcano", 5670}),
                         [](const auto& info) { return std::string(info.param.site); });
}  // namespace
