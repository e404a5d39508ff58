/*
 * Checks that an upgrade button, a cost label and a currency counter follow the money and the
 * upgrade level they are bound to. The fixture owns one currency and an upgrader that pays from
 * it; a test fills the upgrader's cost table, wires a view to them and then changes the money or
 * the level. The button and the label are expected to be right immediately after a change, while
 * the counter needs frames to wait and count. Views are switched off and on as well, to show which
 * of them catch up with what they missed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Platform/LocalizeStringEvent.h"
#include "engine/UI/Text.h"
#include "game/Core/Economics/Currency.h"
#include "game/View/PriceCounterSystem/IntToPriceConvert.h"
#include "game/View/UI/CurrencyView.h"
#include "game/View/UI/UpgradeButton.h"
#include "game/View/UI/UpgradeCostView.h"
#include "tests/game/View/TableUpgrader.h"
#include "tests/game/View/ViewFixture.h"

namespace {
using namespace Korvath::UI;
using Core::Economics::SoftCurrency;
using Engine::Ref;

class UpgradeWidgetsTest : public ViewTest::ViewTest {
protected:
    void SetUp() override {
        // The base goes first, since the upgrader below is a game object created in the
        // surroundings it prepares.
        ViewTest::SetUp();
        coins = Engine::ScriptableObject::CreateInstance<SoftCurrency>();
        upgrader = &Engine::GameObject::Create("Upgrade").AddComponent<::ViewTest::TableUpgrader>();
        upgrader->Init(coins.get());
    }
    void TearDown() override {
        ViewTest::TearDown();
        // Released after the base tear-down, because the upgrader and the views were given a plain
        // pointer to the currency, which the fixture alone owns.
        coins.reset();
    }

    // An inactive object with a label; woken by the caller once its view is set up.
    Engine::Text& Label(const std::string& name) {
        return Engine::GameObject::CreateInactive(name).AddComponent<Engine::Text>();
    }

    std::unique_ptr<SoftCurrency> coins;
    ::ViewTest::TableUpgrader* upgrader = nullptr;
};

TEST_F(UpgradeWidgetsTest, ButtonIsInteractableExactlyWhenTheUpgradeIsAffordable) {
    coins->SetValue(120);
    // The first entry is the price of the first upgrade: 120 coins pay 100, leaving 20 at level 2,
    // where the next price is 250.
    upgrader->costs = {100, 250, 400, 0};
    Engine::Button& button = ButtonAt("Upgrade", {100, 100});
    auto& view = button.GetGameObject().AddComponent<UpgradeButton>();
    view._upgrader = Ref<Core::Economics::Upgrader>(upgrader);
    view._button = Ref<Engine::Button>(&button);
    // ButtonAt makes an active object, so the view may have been enabled before its references
    // were set; this cycle enables it again with them in place.
    view.SetEnabled(false);
    view.SetEnabled(true);
    EXPECT_TRUE(button.GetInteractable());

    Tap(Centre({100, 100}, {200, 100}));
    EXPECT_EQ(upgrader->level, 2);
    EXPECT_FLOAT_EQ(coins->Value(), 20);
    EXPECT_FALSE(button.GetInteractable()) << "refreshed at once after the upgrade";

    // Money earned while the screen is open enables it, and a spend elsewhere disables it again.
    coins->SetValue(300);
    EXPECT_TRUE(button.GetInteractable());
    coins->SetValue(10);
    EXPECT_FALSE(button.GetInteractable());

    view.SetEnabled(false);
    coins->SetValue(1000);
    EXPECT_FALSE(button.GetInteractable()) << "no listening while disabled";
    // Enabling reads the money anew: 1000 covers the 250 of level 2, though the change itself went
    // unheard.
    view.SetEnabled(true);
    EXPECT_TRUE(button.GetInteractable());
}

TEST_F(UpgradeWidgetsTest, CostLabelShowsThePriceInEveryLanguageAndTheMaximumAtTheLastLevel) {
    Engine::Text& text = Label("Cost");
    Engine::GameObject& go = text.GetGameObject();
    auto& event = go.AddComponent<Engine::LocalizeStringEvent>();
    event.SetTable("ui");
    // This entry supplies the words around the price in the chosen language; UpgradeCostView
    // supplies the price and takes the text for the last level from its own reference.
    event.SetEntry("upgrade_for");
    auto& cost = go.AddComponent<UpgradeCostView>();
    cost.label = Ref<Engine::Text>(&text);
    cost._upgrator = Ref<Core::Economics::Upgrader>(upgrader);
    cost._maxLevel.SetReference("ui", "max_level");
    upgrader->costs = {1500, 2500, 4000, 0};
    go.SetActive(true);
    EXPECT_EQ(text.GetText(), "Upgrade: 1 500 ");

    ASSERT_TRUE(Engine::LocalizationSettings::SetSelectedLocale("ru"));
    EXPECT_EQ(text.GetText(), "Улучшить: 1 500 ") << "the price survives a change of language";

    // 5000 coins cover both upgrades below, 1500 + 2500 = 4000, after which the label has no next
    // price to show.
    coins->SetValue(5000);
    upgrader->Upgrade();
    EXPECT_EQ(text.GetText(), "Улучшить: 2 500 ");
    upgrader->Upgrade();
    EXPECT_EQ(text.GetText(), "Макс. уровень");
    // The maximum text must follow a change of language just as the price text did.
    ASSERT_TRUE(Engine::LocalizationSettings::SetSelectedLocale("en"));
    EXPECT_EQ(text.GetText(), "Max level");
}

// The counter as a timeline: currency changes at given times, the shown amount read at given times.
TEST_F(UpgradeWidgetsTest, CounterTimelines) {
    struct Change {
        double time;
        float value;  // the currency's new value
    };
    struct Check {
        double time;
        int shown;
    };
    struct Case {
        const char* name;
        std::vector<Change> changes;
        std::vector<Check> checks;
    };
    // Every case starts from 1000. In the first, the gain at 0.5 s waits until 1.7 s and has
    // landed by 1.75 s, so 1.65 s still reads 1000 and 1.8 s reads 1500. With two gains, the wait
    // of the first ends at 1.7 s and shows the money held by then, 2000. In the gain-then-spend
    // case, the checks at 1.8 and 3.0 s prove that the overtaken gain does not bring back 1500.
    const Case cases[] = {
        {"a gain waits 1.2 s, then counts within 0.05 s",
         {{0.5, 1500}},
         {{0.6, 1000}, {1.65, 1000}, {1.8, 1500}}},
        {"a loss counts down at once", {{0.5, 400}}, {{0.51, 1000}, {0.6, 400}}},
        {"two gains within the delay each land; the later total last",
         {{0.5, 1500}, {1.0, 2000}},
         {{1.6, 1000}, {1.8, 2000}, {2.4, 2000}}},
        {"a gain then a spend within the delay ends on the money held",
         {{0.5, 1500}, {1.0, 300}},
         {{1.1, 300}, {1.8, 300}, {3.0, 300}}},
        {"a spend then a gain within the delay",
         {{0.5, 300}, {0.7, 800}},
         {{0.6, 300}, {1.8, 300}, {2.0, 800}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the view wakes, so the amount left by the previous case is not counted as a
        // change.
        coins->SetValue(1000);
        Engine::Text& text = Label("Coins");
        text.SetText("{0}");
        auto& view = text.GetGameObject().AddComponent<CurrencyView>();
        view._caption = Ref<Engine::Text>(&text);
        view._score = Ref<Core::Economics::Currency>(coins.get());
        text.GetGameObject().SetActive(true);
        EXPECT_EQ(text.GetText(), "1 000 ");

        const double step = 1.0 / 60.0;
        double now = 0;
        size_t nextChange = 0;
        for (const Check& check : c.checks) {
            // The margin of 1e-9 absorbs the rounding that builds up when 1/60 is added again and
            // again; without it a step could be run once too often.
            while (now < check.time - 1e-9) {
                // A change is applied before the first frame that starts at or after its time, so
                // it lands up to one step late. The check at 0.51 s therefore reads the counter
                // one frame after the loss, when it still shows 1000.
                while (nextChange < c.changes.size() && c.changes[nextChange].time <= now + 1e-9)
                    coins->SetValue(c.changes[nextChange++].value);
                Frame(step);
                now += step;
            }
            EXPECT_EQ(view.Value(), check.shown) << "at " << check.time << " s";
        }
        EXPECT_EQ(text.GetText(), ::View::PriceCounterSystem::IntToPriceConvert::ToPrice(view.Value()));
        Engine::Destroy(text.GetGameObject());
        // The frame lets the destroyed view go before the next case sets the same currency back to
        // 1000.
        Frame();
    }
}

TEST_F(UpgradeWidgetsTest, CounterKeepsItsLastAmountWhileDisabled) {
    coins->SetValue(1000);
    Engine::Text& text = Label("Coins");
    auto& view = text.GetGameObject().AddComponent<CurrencyView>();
    view._caption = Ref<Engine::Text>(&text);
    // The format has no space of its own: the one before "coins" ends the price text, "1 000 ".
    view._captionFormat = "{0}coins";
    view._score = Ref<Core::Economics::Currency>(coins.get());
    text.GetGameObject().SetActive(true);
    EXPECT_EQ(text.GetText(), "1 000 coins");

    view.SetEnabled(false);
    coins->SetValue(50);
    view.SetEnabled(true);
    // Half a second is far more than a loss needs to count down, so an unchanged label means that
    // enabling did not read the 50.
    Run(0.5);
    EXPECT_EQ(text.GetText(), "1 000 coins");
    // The next change it hears brings the counter straight to the money held, skipping the missed
    // 50.
    coins->SetValue(40);
    Run(0.1);
    EXPECT_EQ(text.GetText(), "40 coins");
}
}  // namespace
