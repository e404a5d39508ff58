/*
 * Buys upgrades from a small price table and checks the level, the money left and the events
 * raised. Upgrade asks whether the upgrade is allowed, takes the cost from the currency, raises
 * the level through PerformUpgrade and announces it once. The table class can veto an upgrade or
 * skip the check for the maximum, which shows what the base class enforces by itself.
 */
#include <gmock/gmock.h>

#include "engine/Core/GameObject.h"
#include "game/Core/Economics/Currency.h"
#include "game/Core/Economics/IHaveLevel.h"
#include "game/Core/Economics/Upgrader.h"
#include "tests/libs/MemorySaveSystem/MemoryFixture.h"

namespace {
using namespace Core::Economics;

// A level upgrader over a cost table: the price is costs[level - 1], the maximum is reached at
// level == costs.size() - 1.
class TableUpgrader : public Upgrader, public IHaveLevel {
public:
    // Level 1 upgrades for free and level 2 for 50. With four entries the maximum is level 3, so
    // its price of 100 is never paid.
    std::vector<float> costs{0, 50, 100, 0};
    int level = 1;
    bool veto = false;
    // When false, CanUpgrade looks at the money alone and allows an upgrade even at the maximum.
    bool checksMax = true;

    float Cost() const override { return costs[static_cast<size_t>(level - 1)]; }
    bool IsMaxUpgrade() const override { return level >= static_cast<int>(costs.size()) - 1; }
    bool CanUpgrade() override {
        return !veto && (checksMax ? Upgrader::CanUpgrade() : Currency()->Value() >= Cost());
    }
    int Level() const override { return level; }

protected:
    void PerformUpgrade() override { ++level; }
};

class UpgraderCase : public MemoryTest::MemoryCase {
protected:
    void SetUp() override {
        MemoryCase::SetUp();
        coins = Engine::ScriptableObject::CreateInstance<SoftCurrency>();
        upgrader = &Engine::GameObject::Create("Upgrade").AddComponent<TableUpgrader>();
        upgrader->Init(coins.get());
        upgraded = upgrader->Upgraded().AddListener([this] { ++upgrades; });
        changes = coins->OnScoreChanged().Add([this] { ++coinEvents; });
    }
    void TearDown() override {
        upgraded.Disconnect();
        changes.Disconnect();
        MemoryCase::TearDown();
        // Released last, because the upgrader was given a plain pointer to it.
        coins.reset();
    }

    std::unique_ptr<SoftCurrency> coins;
    TableUpgrader* upgrader = nullptr;
    Engine::Connection upgraded, changes;
    int upgrades = 0, coinEvents = 0;
};
}  // namespace

TEST_F(UpgraderCase, PaysTheCostAndRaisesUpgraded) {
    struct Case {
        const char* name;
        int level;
        float money;
        bool veto;
        int expectedLevel;
        float expectedMoney;
        int expectedCoinEvents;
    };
    // A free upgrade does not touch the currency, so it raises no coin event. Money equal to the
    // cost is enough: 50 at level 2 leaves 0, while 49 changes nothing.
    const Case cases[] = {
        {"free upgrade leaves the money alone", 1, 10, false, 2, 10, 0},
        {"money equal to the cost", 2, 50, false, 3, 0, 1},
        {"too little money", 2, 49, false, 2, 49, 0},
        {"subclass veto", 2, 500, false, 2, 500, 0},
        {"at the maximum", 3, 500, false, 3, 500, 0},
    };
    for (const Case& c : cases) {
        upgrader->level = c.level;
        upgrader->veto = std::string(c.name) == "subclass veto";
        coins->SetValue(c.money);
        // Reset after the money is set, since that assignment counts as a coin event too.
        upgrades = coinEvents = 0;
        upgrader->Upgrade();
        EXPECT_EQ(upgrader->Level(), c.expectedLevel) << c.name;
        EXPECT_EQ(coins->Value(), c.expectedMoney) << c.name;
        EXPECT_EQ(coinEvents, c.expectedCoinEvents) << c.name;
        EXPECT_EQ(upgrades, c.expectedLevel != c.level ? 1 : 0) << c.name;
    }
}

TEST_F(UpgraderCase, MaximumHoldsEvenWhenTheSubclassForgetsIt) {
    upgrader->checksMax = false;
    upgrader->level = 3;
    coins->SetValue(1000);
    // With 1000 coins against a price of 100, CanUpgrade says yes here, so the refusal has to come
    // from Upgrade's own look at the maximum.
    upgrader->Upgrade();
    EXPECT_EQ(upgrader->level, 3);
    EXPECT_EQ(coins->Value(), 1000);
    EXPECT_EQ(upgrades, 0);
}

TEST_F(UpgraderCase, CurrencyGivenByInitWinsOverTheEditorsOne) {
    auto amber = Engine::ScriptableObject::CreateInstance<SolidCurrency>();
    auto& other = Engine::GameObject::Create("Other").AddComponent<TableUpgrader>();
    // Without Init the field supplies the currency; the fixture's upgrader went through Init, so
    // setting its field changes nothing.
    other._currencySO = amber.get();
    EXPECT_EQ(other.Currency(), amber.get());
    upgrader->_currencySO = amber.get();
    EXPECT_EQ(upgrader->Currency(), coins.get());

    auto& none = Engine::GameObject::Create("None").AddComponent<TableUpgrader>();
    // Level 2 costs 50, so this upgrade really needs a currency; at level 1 it would be free.
    none.level = 2;
    EXPECT_FALSE(none.CanUpgrade());
    none.Upgrade();
    EXPECT_EQ(none.level, 2);
    EXPECT_TRUE(log.Contains("no currency to pay with"));
}
