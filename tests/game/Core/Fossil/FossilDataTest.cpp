/*
 * Loads fossil kinds and a sound set from the resources and checks the id lookup, then the art,
 * rarity and sounds the loaded assets refer to. Both tests register the game types before their
 * first load.
 */
#include <gtest/gtest.h>

#include "engine/Data/Resources.h"
#include "game/Core/Fossil/FossilSounds.h"
#include "game/Core/Fossil/FossilStats.h"
#include "game/Core/RegisterTypes.h"
#include "tests/libs/MemorySaveSystem/MemoryFixture.h"

namespace {
using namespace Core::Fossil;
using FossilDataCase = MemoryTest::MemoryCase;
}  // namespace

TEST_F(FossilDataCase, KindsLoadByIdOnlyInsideTheirFolder) {
    Core::RegisterTypes();
    FossilData* ammonite = FossilData::LoadFromResources("Ammonite");
    ASSERT_NE(ammonite, nullptr);
    EXPECT_EQ(ammonite->ID(), "Ammonite");
    EXPECT_EQ(ammonite->FossilMesh_PREFAB(), "Prefabs/Fossils/Ammonite");
    // An empty id, an unknown one, and ids with a path in them all give null, so an id works only
    // as a plain name directly inside the fossil folder.
    for (const char* id : {"", "Missing", "../FossilRarity/Common", "/etc/passwd", "Sub/Ammonite", ".."})
        EXPECT_EQ(FossilData::LoadFromResources(id), nullptr) << id;
    EXPECT_FALSE(log.Contains("Missing")) << "an unknown id is not an error";
    EXPECT_EQ(FossilData::LoadFromResources().size(), 25u);
}

TEST_F(FossilDataCase, StatsReadTheirArtAndRarity) {
    Core::RegisterTypes();
    // The loader returns the base type, so the cast gives null both for a missing asset and for
    // one of another kind.
    auto* stats = dynamic_cast<FossilStats*>(FossilData::LoadFromResources("IchthyosaurSkull"));
    ASSERT_NE(stats, nullptr);
    ASSERT_NE(stats->GetFossilRarity(), nullptr);
    EXPECT_EQ(stats->GetFossilRarity()->GetName(), "Legendary");
    EXPECT_NE(stats->Icon(), nullptr);
    EXPECT_NE(stats->GetFossilRarity()->Frame(), nullptr);
    EXPECT_FLOAT_EQ(stats->BaseHealth(), 2.5f);
    auto* sounds = Engine::Resources::Load<FossilSounds>("FossilSounds/Bone");
    ASSERT_NE(sounds, nullptr);
    EXPECT_EQ(sounds->Hits().size(), 2u);
    EXPECT_NE(sounds->Broken(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}
