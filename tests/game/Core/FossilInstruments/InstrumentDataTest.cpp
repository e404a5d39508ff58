/*
 * Checks the game's own instrument assets and the conversion of an old combined save against them.
 * One test walks the instruments in the box and looks up the costs of each level; the other
 * converts first and then runs Init, which brings the new records into the instruments.
 */
#include <gmock/gmock.h>

#include "engine/Data/Resources.h"
#include "game/Core/FossilInstruments/FossilInstrumentBox.h"
#include "game/Core/FossilInstruments/FossilInstrumentsInit.h"
#include "game/FileWorker/InstrumentConverter.h"
#include "libs/MemorySaveSystem/Load.h"
#include "tests/libs/MemorySaveSystem/MemoryFixture.h"

namespace {
using namespace Core::FossilInstruments;
using MemorySaveSystem::Memory;

class InstrumentDataCase : public MemoryTest::MemoryCase {
protected:
    // Types are registered before the first load, because assets are created by type. Clearing the
    // errors afterwards leaves only those that the test itself causes.
    void SetUp() override {
        MemoryCase::SetUp();
        FossilInstrumentsInit::RegisterTypes();
        Engine::Resources::ClearErrors();
    }
};
}  // namespace

TEST_F(InstrumentDataCase, TheGamesInstrumentsLoadWithFullTablesAndAnImmortalDefault) {
    auto* box = Engine::Resources::Load<FossilInstrumentBox>("Instruments/Box");
    ASSERT_NE(box, nullptr);
    FossilInstrumentsInit::Init();
    // Only the instruments' own files are judged here; other folders' types are not registered in this test.
    for (const std::string& error : Engine::Resources::Errors())
        EXPECT_EQ(error.find("resources/Instruments/"), std::string::npos) << error;
    int count = 0;
    for (FossilInstrument& instrument : box->Instruments()) {
        ++count;
        FossilInstrumentData* data = instrument.Data();
        ASSERT_NE(data, nullptr) << instrument.GetName();
        // The store holds no records in this test, so Init leaves each instrument at level 1.
        EXPECT_EQ(instrument.Level(), 1);
        // Every per-level table reaches the last level, so no price lookup falls off its end.
        EXPECT_TRUE(data->Validate().empty()) << instrument.GetName();
        // The returned costs are not used. The calls matter because a level past the end of a
        // table logs a message, and the check after the loop looks for it.
        for (int level = 1; level <= data->MaxLevel(); ++level) {
            data->GetUpgradeCost(level);
            data->GetRestoreCost(level);
        }
    }
    EXPECT_FALSE(log.Contains("You passed level more than expected!"));
    EXPECT_EQ(count, 4);
    FossilInstrument* current = box->CurrentInstrument();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->GetName(), "Brush");
    EXPECT_TRUE(current->Data()->Immortal());
}

TEST_F(InstrumentDataCase, LegacyRecordBecomesOneRecordPerInstrument) {
    Memory::Store(InstrumentConverter::OLD_SAVE_KEY,
                  R"({"Instruments":[{"InstrumentName":"Chisel","Level":3,"Health":41.5},)"
                  R"({"InstrumentName":"Hammer","Level":2,"Health":7}]})");
    // Conversion has to run before Init, or the instruments would start without the old levels and
    // health.
    InstrumentConverter().Convert();
    EXPECT_FALSE(Memory::Contains(InstrumentConverter::OLD_SAVE_KEY));
    EXPECT_EQ(*Memory::Find("FOSSIL_INSTRUMENT_Chisel"), R"({"Level":3,"Health":41.5})");
    // Health is stored as a floating-point number, so the 7 of the old record comes out as 7.0.
    EXPECT_EQ(*Memory::Find("FOSSIL_INSTRUMENT_Hammer"), R"({"Level":2,"Health":7.0})");
    std::string file = ReadFile(SavePath());
    EXPECT_NE(file.find("FOSSIL_INSTRUMENT_Hammer"), std::string::npos) << "written at once";
    // The old key must be gone from the file as well, otherwise the next start would find the old
    // record again.
    EXPECT_EQ(file.find(InstrumentConverter::OLD_SAVE_KEY), std::string::npos);
    FossilInstrumentsInit::Init();
    auto* hammer = Engine::Resources::Load<FossilInstrument>("Instruments/Hammer");
    EXPECT_EQ(hammer->Level(), 2);
    EXPECT_EQ(hammer->HP().Value(), 7);
}
