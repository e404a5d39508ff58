/*
 * Checks currencies as event sources, as saved records and as payers into one another. A journal
 * turns each raise into a line of text, so amounts and order are compared together. An assignment
 * raises the increase or decrease first, if the value moved, and then the change. Saving goes
 * through the in-memory save, and the dig currency pays out when the active scene changes.
 */
#include <gmock/gmock.h>

#include "engine/Core/Scene.h"
#include "engine/Data/Resources.h"
#include "game/Core/Economics/CurrencyInit.h"
#include "game/Core/Economics/LocationCurrency.h"
#include "libs/MemorySaveSystem/Load.h"
#include "libs/MemorySaveSystem/Save.h"
#include "tests/libs/MemorySaveSystem/MemoryFixture.h"

namespace {
using namespace Core::Economics;
using MemorySaveSystem::Memory;
using ::testing::ElementsAre;

// Journals a currency's events as text: "+5", "-30", "changed", each with the currency's name.
struct Journal {
    std::vector<std::string> lines;
    Engine::ConnectionList connections;
    // The listeners keep a pointer to this journal, so it must stay where it is once it follows a
    // score. Amounts are cut to whole numbers, which suits the whole values used here.
    void Follow(IScore& score, const std::string& name) {
        auto number = [](float v) { return std::to_string(static_cast<int>(v)); };
        connections +=
            score.OnScoreIncrease().Add([=, this](float v) { lines.push_back(name + "+" + number(v)); });
        connections +=
            score.OnScoreDecrease().Add([=, this](float v) { lines.push_back(name + "-" + number(v)); });
        connections += score.OnScoreChanged().Add([=, this] { lines.push_back(name + " changed"); });
    }
};

class CurrencyCase : public MemoryTest::MemoryCase {
protected:
    void SetUp() override {
        MemoryCase::SetUp();
        CurrencyInit::RegisterTypes();
    }
};
}  // namespace

TEST_F(CurrencyCase, AssignmentEvents) {
    struct Case {
        float from, to;
        std::vector<std::string> expected;
    };
    // Assigning the same value still raises the change, without an amount. Amounts are unsigned
    // differences, and nothing stops at zero: 5 to -10 gives "c-15" and a value of -10.
    const Case cases[] = {
        {100, 100, {"c changed"}},
        {100, 70, {"c-30", "c changed"}},
        {100, 130, {"c+30", "c changed"}},
        {5, -10, {"c-15", "c changed"}},
    };
    for (const Case& c : cases) {
        auto coins = Engine::ScriptableObject::CreateInstance<SoftCurrency>();
        // Set before the journal follows, so the starting value leaves no line.
        coins->SetValue(c.from);
        Journal journal;
        journal.Follow(*coins, "c");
        coins->SetValue(c.to);
        EXPECT_EQ(journal.lines, c.expected) << c.from << " -> " << c.to;
        EXPECT_EQ(coins->Value(), c.to);
    }
}

TEST_F(CurrencyCase, InitReadsTheKindsRecordAndSavesBeforeEveryWrite) {
    MemorySaveSystem::Save("SOFT_CURRENCY", Currency::SaveData{250});
    auto coins = Engine::ScriptableObject::CreateInstance<SoftCurrency>();
    auto amber = Engine::ScriptableObject::CreateInstance<SolidCurrency>();
    Journal journal;
    journal.Follow(*coins, "soft");
    journal.Follow(*amber, "solid");
    coins->Init();
    amber->Init();
    // The stored 250 arrives as an increase from 0. The solid currency has no record, so its Init
    // raises only the change.
    EXPECT_THAT(journal.lines, ElementsAre("soft+250", "soft changed", "solid changed"));

    coins->SetValue(300);
    amber->SetValue(7);
    // No currency is saved by hand: the write itself has to make both put their current values
    // into their records first.
    ASSERT_TRUE(Memory::WriteToFile());
    EXPECT_EQ(MemorySaveSystem::Load<Currency::SaveData>("SOFT_CURRENCY").Data().Score, 300);
    EXPECT_EQ(MemorySaveSystem::Load<Currency::SaveData>("SOLID_CURRENCY").Data().Score, 7);
}

TEST_F(CurrencyCase, ListenerMayAssignAgainInsideTheRaise) {
    auto coins = Engine::ScriptableObject::CreateInstance<SoftCurrency>();
    Journal journal;
    // Connected before the journal, so it runs first: its nested assignment from -5 to 0 is
    // journaled in full as "c+5", "c changed" before the outer "c-5" arrives.
    auto clamp = coins->OnScoreDecrease().Add([&](float) {
        if (coins->Value() < 0) coins->SetValue(0);
    });
    journal.Follow(*coins, "c");
    coins->SetValue(-5);
    EXPECT_THAT(journal.lines, ElementsAre("c+5", "c changed", "c-5", "c changed"));
    EXPECT_EQ(coins->Value(), 0);
}

TEST_F(CurrencyCase, DigMoneyIsPaidOutAtEverySceneChange) {
    // Drops assets left loaded by earlier cases, so the currencies start from fresh objects.
    Engine::Resources::UnloadAll();
    CurrencyInit::InitCurrency();
    auto* coins = Engine::Resources::Load<SoftCurrency>("Economics/Coins");
    auto* dig = Engine::Resources::Load<LocationCurrency>("Economics/DigScore");
    ASSERT_NE(coins, nullptr);
    ASSERT_NE(dig, nullptr);
    ASSERT_EQ(dig->_currencyToTransfer.Get(), coins);
    coins->SetValue(100);
    dig->SetValue(42);
    Journal journal;
    journal.Follow(*coins, "coins");
    journal.Follow(*dig, "dig");
    Engine::World::ActiveSceneChanged().Raise(nullptr, nullptr);
    // The target is credited before the dig money is cleared: 100 + 42 gives 142, then 42 falls to
    // 0.
    EXPECT_THAT(journal.lines, ElementsAre("coins+42", "coins changed", "dig-42", "dig changed"));
    EXPECT_EQ(coins->Value(), 142);
    EXPECT_EQ(dig->Value(), 0);

    journal.lines.clear();
    Engine::World::ActiveSceneChanged().Raise(nullptr, nullptr);
    // A payout of 0 still assigns both currencies, so each raises a change but no amount.
    EXPECT_THAT(journal.lines, ElementsAre("coins changed", "dig changed")) << "an empty payout";
}

TEST_F(CurrencyCase, LocationCurrencyWithoutTargetKeepsItsMoney) {
    auto dig = Engine::ScriptableObject::CreateInstance<LocationCurrency>();
    dig->Init();
    EXPECT_TRUE(log.Contains("no _currencyToTransfer"));
    dig->SetValue(42);
    Engine::World::ActiveSceneChanged().Raise(nullptr, nullptr);
    EXPECT_EQ(dig->Value(), 42);
    // Destroys the currency while the scene event lives on; the raise below would reach a dead
    // object if the subscription had stayed.
    dig.reset();
    Engine::World::ActiveSceneChanged().Raise(nullptr, nullptr);  // its subscription went with it
}
