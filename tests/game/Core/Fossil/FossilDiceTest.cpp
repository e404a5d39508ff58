/*
 * Draws fossils from weighted tables and follows the weights through draws, saving and loading. A
 * draw picks an entry in proportion to its weight, then adds one offset to the drawn entry and
 * another to the rest, and clamps the results to 1..10000. Init comes before the first draw of a
 * visit: it restores saved weights by fossil id and sets entries without a kind to 0. While a
 * table lives, a before-save action carries its weights into the store when the save file is
 * written, and a runtime copy shares the key of its source table.
 */
#include <gmock/gmock.h>

#include "engine/Core/Random.h"
#include "engine/Data/Resources.h"
#include "game/Core/Fossil/FossilDice.h"
#include "game/Core/RegisterTypes.h"
#include "libs/MemorySaveSystem/Load.h"
#include "libs/MemorySaveSystem/Save.h"
#include "tests/libs/MemorySaveSystem/MemoryFixture.h"

namespace {
using namespace Core::Fossil;
using MemorySaveSystem::Memory;

// One table row: the starting weight, the offset added when this entry is drawn, and the offset
// added when another one is. With {5, -2, 0} and {0, 0, 3}, drawing the first gives 5 - 2 = 3 and
// 0 + 3 = 3.
struct Entry {
    std::string id;
    int weight, dropped, other;
};

class FossilDiceCase : public MemoryTest::MemoryCase {
protected:
    // The fixed seed makes the draws repeatable, so the tests that count random results do not
    // change from run to run.
    void SetUp() override {
        MemoryCase::SetUp();
        Core::RegisterTypes();
        Engine::Random::InitState(7);
    }
    // A code-made table over real fossil kinds of data/resources ("" stands for an entry without a kind).
    static std::unique_ptr<FossilDice> Table(std::string name, const std::vector<Entry>& entries) {
        auto dice = Engine::ScriptableObject::CreateInstance<FossilDice>();
        dice->SetName(std::move(name));
        for (const Entry& e : entries) {
            FossilDiceValue value;
            value.SetDataID(e.id);
            value.SetWeight(e.weight);
            value.SetWeightOffsetWhenDropped(e.dropped);
            value.SetWeightOffsetWhenOtherDropped(e.other);
            dice->Entries().push_back(value);
        }
        return dice;
    }
    static std::vector<int> Weights(FossilDice& dice) {
        std::vector<int> weights;
        for (auto& value : dice.Entries()) weights.push_back(value.Weight());
        return weights;
    }
};
}  // namespace

TEST_F(FossilDiceCase, PoolHoldsEachEntryOncePerUnitOfWeight) {
    // Weights {2, 1, 0}: a pool of three, the first entry twice; the weight-0 entry never enters.
    std::map<std::string, int> drawn;
    // The table is built anew for each draw because a draw moves weights even with offsets of 0:
    // the clamp would lift Trilobite from 0 to 1 and let it into the second draw.
    for (int i = 0; i < 3000; ++i) {
        auto dice = Table("Pool", {{"Ammonite", 2, 0, 0}, {"Belemnite", 1, 0, 0}, {"Trilobite", 0, 0, 0}});
        drawn[dice->Get()->ID()]++;
    }
    EXPECT_EQ(drawn.count("Trilobite"), 0u);
    // Two of the three pool places belong to Ammonite, so 2/3 is expected. Over 3000 draws the
    // standard deviation is about 0.009, which keeps 0.04 well clear of chance.
    EXPECT_NEAR(drawn["Ammonite"] / 3000.0, 2.0 / 3.0, 0.04);
}

TEST_F(FossilDiceCase, WeightsShiftAndClampToTheirRange) {
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        std::vector<int> after;
    };
    // The only positive entry is always the one drawn.
    const Case cases[] = {
        {"dropped one sinks, other rises", {{"Ammonite", 5, -2, 0}, {"Belemnite", 0, 0, 3}}, {3, 3}},
        {"clamped to 10000", {{"Ammonite", 9990, 50, 0}, {"Belemnite", 0, 0, 20000}}, {10000, 10000}},
        {"clamped to 1", {{"Ammonite", 3, -100, 0}, {"Belemnite", 0, 0, -5}}, {1, 1}},
        {"offsets 0 lift weights below 1", {{"Ammonite", 4, 0, 0}, {"Belemnite", -3, 0, 0}}, {4, 1}},
    };
    // The sums before clamping are 9990 + 50 = 10040 and 0 + 20000 in the second case, 3 - 100 =
    // -97 and 0 - 5 in the third, and -3 + 0 in the last. The lower bound is 1, not 0, so after a
    // successful draw an entry can be drawn next time.
    for (const Case& c : cases) {
        auto dice = Table(c.name, c.entries);
        EXPECT_EQ(dice->Get()->ID(), "Ammonite") << c.name;
        EXPECT_EQ(Weights(*dice), c.after) << c.name;
    }
}

TEST_F(FossilDiceCase, InitRestoresSavedWeightsByIdAndZeroesEntriesWithoutKind) {
    // A saved pair is the weight followed by the id. The record must be in the store before Init,
    // which reads it.
    MemorySaveSystem::Save("FossilDice_Site",
                           FossilDice::SaveData{{{70, "Belemnite"}, {90, ""}, {55, "NoSuchFossil"}}});
    auto dice =
        Table("Site", {{"Ammonite", 10, 0, 0}, {"Belemnite", 10, 0, 0}, {"", 10, 0, 60}, {"Gone", 10, 0, 0}});
    dice->Init();
    // Ammonite has no saved pair and keeps its 10, while Belemnite takes 70. The entry without an
    // id ends at 0 in spite of the saved 90, and so does Gone, whose id finds no fossil. The saved
    // NoSuchFossil matches no entry and adds none.
    EXPECT_EQ(Weights(*dice), (std::vector<int>{10, 70, 0, 0}));
    // Values keeps one place per entry, with null where no kind was found, so its indexes match
    // those of the entries.
    std::vector<FossilData*> values = dice->Values();
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values[0]->ID(), "Ammonite");
    EXPECT_EQ(values[2], nullptr);
    EXPECT_EQ(values[3], nullptr);
}

TEST_F(FossilDiceCase, AnEntryWithoutKindComesBackAfterTheFirstDrawAndGivesNoFossil) {
    auto dice = Table("Barren", {{"Ammonite", 1, 0, 0}, {"", 50, -10000, 60}});
    dice->Init();
    EXPECT_EQ(Weights(*dice), (std::vector<int>{1, 0}));
    // Only Ammonite can be drawn here, as the other weight is 0. That draw then adds 60 to the
    // barren entry, which gives {1, 60}.
    ASSERT_NE(dice->Get(), nullptr);
    EXPECT_EQ(Weights(*dice), (std::vector<int>{1, 60}));
    int barren = 0;
    // Null now means that the barren entry was drawn, not that the pool was empty. Its chance
    // starts at 60 in 61; once drawn it falls to 60 - 10000, clamped to 1, and climbs by 60 again
    // when Ammonite is drawn.
    for (int i = 0; i < 200; ++i) barren += dice->Get() == nullptr;
    EXPECT_GT(barren, 0);
}

TEST_F(FossilDiceCase, EmptyPoolGivesNoFossilAndAnError) {
    auto dice = Table("Empty", {{"Gone", 5, 1, 1}, {"", 3, 1, 1}});
    dice->Init();
    EXPECT_EQ(dice->Get(), nullptr);
    EXPECT_TRUE(log.Contains("FossilDice Empty has no entry of positive weight"));
    // Both offsets are 1, so a shift would show up as weights of 1.
    EXPECT_EQ(Weights(*dice), (std::vector<int>{0, 0})) << "a failed draw shifts nothing";
}

TEST_F(FossilDiceCase, WeightsSurviveASaveFileRoundTrip) {
    {
        auto dice = Table("Quarry(Clone)", {{"Ammonite", 100, -60, 40}, {"Belemnite", 100, -60, 40}});
        dice->Init();
        for (int i = 0; i < 5; ++i) dice->Get();
        std::vector<int> moved = Weights(*dice);
        // The table must still be alive here, since its before-save action is what puts the moved
        // weights into the store.
        ASSERT_TRUE(Memory::WriteToFile());
        // Emptying the store first means the weights compared below can only have come from the
        // file.
        Memory::ResetForTests();
        ASSERT_TRUE(Memory::ReadFromFile());
        auto again = Table("Quarry(Clone)", {{"Ammonite", 100, -60, 40}, {"Belemnite", 100, -60, 40}});
        again->Init();
        EXPECT_EQ(Weights(*again), moved);
    }
    auto record = MemorySaveSystem::Load<FossilDice::SaveData>("FossilDice_Quarry(Clone)").Data();
    ASSERT_EQ(record.Saves.size(), 2u);
    EXPECT_EQ(record.Saves[1].DataID, "Belemnite");
}

TEST_F(FossilDiceCase, BeforeSaveActionEndsWithTheTable) {
    int before = Memory::BeforeSavedCount();
    {
        auto dice = Table("Short", {{"Ammonite", 1, 0, 0}});
        // The action is registered when the table is created, before Init runs.
        EXPECT_EQ(Memory::BeforeSavedCount(), before + 1);
        dice->Init();
        // The weight is set directly, without a draw, to show that the write collects the current
        // weights at that moment.
        dice->Entries()[0].SetWeight(42);
        ASSERT_TRUE(Memory::WriteToFile());
        EXPECT_EQ(MemorySaveSystem::Load<FossilDice::SaveData>("FossilDice_Short").Data().Saves[0].Weight,
                  42);
    }
    EXPECT_EQ(Memory::BeforeSavedCount(), before);
}

// The quarry table as data/resources has it: its editor asset lives (and has its before-save action) while
// the copies of two visits draw, with the save file written and read back in between.
TEST_F(FossilDiceCase, CopiesOfADataTableKeepTheirWeightsUnderTheTablesKeyFromVisitToVisit) {
    auto* source = Engine::Resources::Load<FossilDice>("FossilDice/QuarryMatrix");
    ASSERT_NE(source, nullptr);
    std::vector<int> editor = Weights(*source);
    std::vector<int> moved;
    {
        auto copy = source->RuntimeCopy();
        ASSERT_NE(copy, nullptr);
        copy->Init();
        EXPECT_EQ(copy->SaveKey(), "FossilDice_QuarryMatrix");
        EXPECT_EQ(copy->Entries().size(), 6u);
        EXPECT_EQ(copy->Entries().back().Weight(), 0) << "the barren entry";
        EXPECT_NE(copy->Get(), nullptr) << "the first draw of a visit always holds a fossil";
        for (int i = 0; i < 4; ++i) copy->Get();
        moved = Weights(*copy);
        // If the draws had left the weights as they were, the comparisons below would pass even
        // with nothing restored.
        ASSERT_NE(moved, editor);
        ASSERT_TRUE(Memory::WriteToFile());
    }
    // The copy is gone, but the source table is still alive with its unmoved weights. This second
    // write would replace the copy's record if the source stored them under the shared key.
    ASSERT_TRUE(Memory::WriteToFile()) << "the editor table alone stores nothing over the record";
    Memory::ResetForTests();
    ASSERT_TRUE(Memory::ReadFromFile());
    for (const std::string& key : Memory::Keys()) EXPECT_EQ(key.find("(Clone)"), std::string::npos) << key;

    auto next = source->RuntimeCopy();
    next->Init();
    moved.back() = 0;  // every visit starts with the barren entry out of the first draw
    EXPECT_EQ(Weights(*next), moved);
    EXPECT_EQ(Weights(*source), editor) << "the editor's table never moves";
}

// Saves from before kept a copy's weights under "FossilDice_<name>(Clone)", beside the editor weights the
// editor's table wrote under the table's key.
TEST_F(FossilDiceCase, AnOlderSavesCopyRecordIsReadOnceAndMovesToTheTablesKey) {
    auto* source = Engine::Resources::Load<FossilDice>("FossilDice/QuarryMatrix");
    ASSERT_NE(source, nullptr);
    auto editorRecord = FossilDice::SaveData{{{380, "Ammonite"}, {380, "Belemnite"}}};
    MemorySaveSystem::Save("FossilDice_QuarryMatrix", editorRecord);
    MemorySaveSystem::Save("FossilDice_QuarryMatrix(Clone)",
                           FossilDice::SaveData{{{123, "Ammonite"}, {456, "Belemnite"}}});
    auto copy = source->RuntimeCopy();
    copy->Init();
    // The copy's older record wins over the 380 under the table's own key, and Init then removes
    // it, so it cannot override later visits.
    EXPECT_EQ(copy->Entries()[0].Weight(), 123);
    EXPECT_EQ(copy->Entries()[1].Weight(), 456);
    EXPECT_FALSE(Memory::Contains("FossilDice_QuarryMatrix(Clone)"));
    // With the older record gone, this copy can get 123 and 456 only from the table's key, which
    // shows that the values were moved and not just read.
    auto next = source->RuntimeCopy();
    next->Init();
    EXPECT_EQ(Weights(*next), Weights(*copy));

    // An older record that does not read is left as it is; the table's own record stands.
    Memory::RemoveSave("FossilDice_QuarryMatrix");
    MemorySaveSystem::Save("FossilDice_QuarryMatrix", editorRecord);
    // Store puts the raw text in as it is, which allows a record that cannot be parsed.
    Memory::Store("FossilDice_QuarryMatrix(Clone)", "{not a record");
    auto third = source->RuntimeCopy();
    third->Init();
    EXPECT_EQ(third->Entries()[0].Weight(), 380);
    ASSERT_TRUE(Memory::Contains("FossilDice_QuarryMatrix(Clone)"));
}
