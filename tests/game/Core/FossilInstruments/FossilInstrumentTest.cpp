/*
 * Builds instruments from short JSON texts and follows a use from the tap to the piece's health,
 * the instrument's wear, the events and the saved record. The box passes an interaction to its
 * current instrument, which damages the piece, wears by one hit and then reports the use; a broken
 * instrument only reports a try. Level and health go into one record per instrument name, written
 * by PerformSave or when the save file is written, and read back by Load. The last test turns an
 * old combined record into this form.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Data/Json.h"
#include "game/Core/FossilInstruments/FossilInstrumentBox.h"
#include "game/FileWorker/InstrumentConverter.h"
#include "libs/MemorySaveSystem/Save.h"
#include "tests/libs/MemorySaveSystem/MemoryFixture.h"

namespace {
using namespace Core::FossilInstruments;
using Core::FossilAndStone::IPiece;
using Core::FossilAndStone::PieceType;
using MemorySaveSystem::Memory;
using ::testing::ElementsAre;

// A piece with a plain health value that journals what it took.
class FakePiece final : public Engine::Object, public IPiece {
public:
    // The journal may be null for tests that do not look at the order of events; otherwise it must
    // outlive the piece.
    FakePiece(float fragility, PieceType type, std::vector<std::string>* journal)
        : _fragility(fragility), _type(type), _journal(journal) {}
    float Fragility() const override { return _fragility; }
    Core::Health::IHP& Health() override { return _health; }
    PieceType Type() const override { return _type; }
    // The stub has no game object to return, so a use that asked for one would end the whole test
    // program.
    Engine::GameObject& GetGameObject() const override { std::abort(); }
    // Returns what the health really lost, not what was asked: of 25 damage against 10 health, 10
    // is returned. The journal text has six decimals from std::to_string, as in "damage 2.000000".
    float GetDamage(float damage) override {
        float removed = _health.GetDamage(damage);
        if (_journal != nullptr) _journal->push_back("damage " + std::to_string(removed));
        return removed;
    }

private:
    float _fragility;
    PieceType _type;
    std::vector<std::string>* _journal;
    Korvath::Vastrel::Stones::StandardHealth _health{10, -1};
};

// Reads the fields by the same route as asset data. Fields left out of the JSON keep their
// defaults, which the tests below rely on for health and wear.
template <class T>
std::unique_ptr<T> FromJson(const std::string& json) {
    auto asset = Engine::ScriptableObject::CreateInstance<T>();
    Engine::DataContext context;
    Engine::ReadFields(Engine::Json::parse(json), *asset, context);
    // A fatal assertion is not possible in a function that returns a value, so a bad field is
    // reported here and the test goes on.
    EXPECT_TRUE(context.Ok()) << (context.errors.empty() ? "" : context.errors.front());
    return asset;
}

class InstrumentCase : public MemoryTest::MemoryCase {
protected:
    FossilInstrument& Make(const std::string& dataJson, const std::string& name = "Chisel") {
        data = FromJson<StandardFossilInstrumentData>(dataJson);
        instrument = Engine::ScriptableObject::CreateInstance<FossilInstrument>();
        instrument->SetName(name);
        instrument->SetData(data.get());
        return *instrument;
    }
    // The instrument holds a plain pointer to its data. Members are destroyed in reverse order, so
    // declaring the data first keeps it alive until the instrument is gone.
    std::unique_ptr<StandardFossilInstrumentData> data;
    std::unique_ptr<FossilInstrument> instrument;
};

// A fragment without braces, so a test can put its own fields in front of it. The five damage
// entries make 5 the highest level, while the single restore cost serves all levels.
const char* TABLES = R"("damage": [2, 3, 4, 6, 8], "costPerLevel": [1, 2, 3, 4, 5], "restoreCostPerLevel": [9])";
}  // namespace

TEST_F(InstrumentCase, TapDamageFollowsStrengthFragilityAndMultipliers) {
    // A tap has full force only if strength is strictly above fragility; otherwise a thousandth is
    // left, as in 2 x 0.001 = 0.002. Damage to a piece whose fragility exceeds the base strength
    // of 10 is kept out of the totals, though the piece still counts as damaged. The multiplier
    // works on stone alone: 3 x 2.5 = 7.5 at level 2, against 2 x 0.5 = 1 for a fossil. At level 4
    // a fossil would take 2 x 0.125 = 0.25, so the floor of 0.5 applies.
    struct Case {
        const char* name;
        int level;
        float fragility;
        PieceType type;
        float damageMultiply;
        float stoneTotal, fossilTotal;
        bool pieceDamaged;
    };
    // strength 10 x 1.5 per level: 10, 15, 22.5; damage 2 3 4; fossil 2 x 0.5 per level with a 0.5 floor.
    const Case cases[] = {
        {"weak tap at level 1 is a thousandth", 1, 10, PieceType::Stone, 1, 0.002f, 0, false},
        {"level 3 beats 22", 3, 22, PieceType::Stone, 1, 0, 0, true},  // above base strength: filtered out
        {"base strength equal is kept", 3, 10, PieceType::Stone, 1, 4, 0, true},
        {"stone multiplier", 2, 1, PieceType::Stone, 2.5f, 7.5f, 0, true},
        {"fossil ignores the stone multiplier", 2, 1, PieceType::Fossil, 2.5f, 0, 1, true},
        {"fossil damage floor", 4, 1, PieceType::Fossil, 1, 0, 0.5f, true},
        {"fragility 22.5 at level 3 is not strictly weaker", 3, 22.5f, PieceType::Stone, 1, 0, 0, false},
    };
    for (const Case& c : cases) {
        Make(std::string(R"({"strength": 10, "strengthMultiply": 1.5, "damageToFossil": 2, "damageToFossilMultiply": 0.5, )") +
             TABLES + "}");
        // A health of -1 asks for full health, 10 by default, which is why one use leaves 9.
        instrument->Init(c.level, -1);
        instrument->SetDamageMultiply(c.damageMultiply);
        auto box = FromJson<FossilInstrumentBox>("{}");
        box->ChangeInstrument(instrument.get());
        std::vector<InstrumentUsedData> used;
        auto connection = box->InstrumentUsed().Add([&](const InstrumentUsedData& d) { used.push_back(d); });
        FakePiece piece(c.fragility, c.type, nullptr);
        box->Interact(piece, {1, 2, 3});
        // A tap too weak to damage the piece still counts as a use and raises the event once.
        ASSERT_EQ(used.size(), 1u) << c.name;
        EXPECT_NEAR(used[0].TotalPiecesDamage(), c.stoneTotal, 1e-5) << c.name;
        EXPECT_NEAR(used[0].TotalFossilDamage(), c.fossilTotal, 1e-5) << c.name;
        EXPECT_EQ(used[0].PieceDamaged(), c.pieceDamaged) << c.name;
        EXPECT_EQ(instrument->HP().Value(), 9) << c.name << ": every use wears once";
    }
}

TEST_F(InstrumentCase, LevelsOutsideTheTablesAreClampedAndLogged) {
    Make(std::string("{") + TABLES + "}");
    instrument->Init(1, -1);
    std::vector<std::pair<int, int>> changes;
    auto connection = instrument->LevelChanged().Add([&](int a, int b) { changes.emplace_back(a, b); });
    instrument->SetLevel(0);
    EXPECT_EQ(instrument->Level(), 1);
    instrument->SetLevel(9);
    EXPECT_EQ(instrument->Level(), 5);
    EXPECT_TRUE(instrument->ReachedMaxLevel());
    // SetLevel(0) is clamped to 1, which is already the level, so it raises no event. Only the
    // step from 1 to 5 is seen.
    EXPECT_THAT(changes, ElementsAre(std::make_pair(1, 5)));
    EXPECT_EQ(data->GetUpgradeCost(6), 5);
    EXPECT_TRUE(log.Contains("You passed level more than expected! The last last upgrade cost is 5, but you passed 6"));
    // A level below the range gets the last cost too, not the first.
    EXPECT_EQ(data->GetUpgradeCost(0), 5);
    EXPECT_TRUE(log.Contains("The last last upgrade cost is 5, but you passed 0"));
    EXPECT_EQ(instrument->RestoreCost(), 9);
}

TEST_F(InstrumentCase, EmptyPerLevelTablesAreReportedWithFileObjectAndField) {
    auto empty = FromJson<StandardFossilInstrumentData>(R"({"damage": [1]})");
    // The damage table has its one entry, so only the two missing tables are reported, in this
    // order.
    EXPECT_THAT(empty->Validate(), ElementsAre(::testing::HasSubstr("field 'costPerLevel': a per-level table needs at least one entry"),
                                               ::testing::HasSubstr("field 'restoreCostPerLevel'")));
    EXPECT_EQ(empty->GetRestoreCost(1), 0) << "an empty table answers 0";
}

TEST_F(InstrumentCase, WearBreaksBeforeTheUseIsReportedThenOnlyTriedUse) {
    Make(std::string(R"({"baseHealth": 10, "damagePerHit": 1, )") + TABLES + "}");
    // Starting with 1 health and a wear of 1 per hit, the first use is the one that breaks the
    // instrument.
    instrument->Init(1, 1);
    auto box = FromJson<FossilInstrumentBox>("{}");
    box->ChangeInstrument(instrument.get());
    std::vector<std::string> journal;
    auto a = instrument->InstrumentBroken.Add([&](FossilInstrument*) { journal.push_back("broken"); });
    auto b = box->InstrumentUsed().Add([&](const InstrumentUsedData&) { journal.push_back("used"); });
    auto c = box->InstrumentTriedUse().Add([&](const InstrumentTriedUseData&) { journal.push_back("tried"); });
    FakePiece piece(0, PieceType::Stone, &journal);
    box->Interact(piece, {});
    box->Interact(piece, {});
    // The piece takes its damage before the instrument wears, so the breaking hit still counts.
    // The second interaction adds only "tried": no damage reaches the piece.
    EXPECT_THAT(journal, ElementsAre("damage 2.000000", "broken", "used", "tried"));
    instrument->RestoreHealth();
    EXPECT_EQ(instrument->HP().Value(), 10);
    // A negative wear factor is clamped to 0, as it would otherwise heal the instrument with each
    // hit.
    instrument->SetDamageTakenMultiply(-1);
    EXPECT_EQ(instrument->DamageTakenMultiply(), 0);
    box->Interact(piece, {});
    EXPECT_EQ(instrument->HP().Value(), 10) << "a zero wear factor never wears";
}

TEST_F(InstrumentCase, ImmortalInstrumentRaisesNoHealthEventsAndSavesAFiniteHealth) {
    Make(std::string(R"({"immortal": true, )") + TABLES + "}", "Brush");
    // The starting health of 3 has no effect on an immortal instrument, whose health is infinite.
    instrument->Init(2, 3);
    int events = 0;
    auto connection = instrument->HP().HealthChanged().Add([&](Core::Health::IHP*, const Core::Health::HealthData&) { ++events; });
    FakePiece piece(0, PieceType::Stone, nullptr);
    for (int i = 0; i < 3; ++i) instrument->UseInstrument(piece, {}, 1);
    instrument->RestoreHealth();
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(std::isinf(instrument->HP().Value()));
    instrument->PerformSave();
    // JSON has no number for infinity, so -1 is stored in its place.
    EXPECT_EQ(*Memory::Find("FOSSIL_INSTRUMENT_Brush"), R"({"Level":2,"Health":-1.0})");
    instrument->Load();
    EXPECT_TRUE(std::isinf(instrument->HP().Value())) << "infinity comes back for the immortal kind";
}

TEST_F(InstrumentCase, LevelAndWearReachTheStoreAtEveryWriteAndComeBack) {
    Make(std::string("{") + TABLES + "}");
    // With no record in the store, Load falls back to level 1 and full health.
    instrument->Load();
    EXPECT_EQ(instrument->Level(), 1);
    EXPECT_EQ(instrument->HP().Value(), 10);
    instrument->SetLevel(3);
    FakePiece piece(0, PieceType::Stone, nullptr);
    instrument->UseInstrument(piece, {}, 1);
    // No PerformSave is called here: writing the file makes the instrument store its level and
    // health first.
    ASSERT_TRUE(Memory::WriteToFile());
    EXPECT_EQ(*Memory::Find("FOSSIL_INSTRUMENT_Chisel"), R"({"Level":3,"Health":9.0})");
    MemorySaveSystem::Save("FOSSIL_INSTRUMENT_Chisel", FossilInstrument::InstrumentSave{4, 25});
    instrument->Load();
    EXPECT_EQ(instrument->Level(), 4);
    EXPECT_EQ(instrument->HP().Value(), 10) << "a saved health above the maximum is clamped";
}

TEST_F(InstrumentCase, LegacyRecordIsConvertedByLoadedAssetNamesOnly) {
    Make(std::string("{") + TABLES + "}");
    // Resources has no instrument assets in this case's data: only names of loaded assets may resolve.
    Memory::Store(InstrumentConverter::OLD_SAVE_KEY,
                  R"({"Instruments":[{"InstrumentName":"../../etc/passwd","Level":2,"Health":3}]})");
    InstrumentConverter().Convert();
    EXPECT_FALSE(Memory::Contains(InstrumentConverter::OLD_SAVE_KEY));
    EXPECT_TRUE(log.Contains("The old save names no known instrument: '../../etc/passwd'"));
    EXPECT_TRUE(std::filesystem::exists(SavePath())) << "the converter writes the file at once";
    // The unresolved entry is dropped: the old record is gone and no new one takes its place.
    EXPECT_EQ(Memory::Count(), 0);
}
