/*
 * Checks that watching an ad upgrades or restores an instrument without touching the coins. Each
 * case puts an instrument in a known state, places an ad button, fills its fields and activates
 * it, then lets the ad load and play over several frames before reading the result. The
 * instruments and the currency are shared assets, so every case sets the values it relies on.
 */
#include <gmock/gmock.h>

#include "game/Core/Economics/Currency.h"
#include "game/Core/FossilInstruments/FossilInstrumentBox.h"
#include "game/View/AdButtons/InstrumentAdButtons.h"
#include "tests/game/View/AdButtons/AdButtonFixture.h"
#include "tests/libs/QuovarExtentions/SceneSupport.h"

// The instrument buttons a watched ad pays for, over the simulated network and the shipped instruments.
namespace {
using namespace View::FossilInstruments;
using Core::FossilInstruments::FossilInstrument;

class InstrumentAdButtonsTest : public AdsTest::AdButtonCase {
protected:
    // The base SetUp has to run first, as it registers the game's types and initialises the
    // instruments. The assets are loaded anew for each case because TearDown unloads them.
    void SetUp() override {
        AdButtonCase::SetUp();
        chisel = Engine::Resources::Load<FossilInstrument>("Instruments/Chisel");
        box = Engine::Resources::Load<Core::FossilInstruments::FossilInstrumentBox>("Instruments/Box");
        coins = Engine::Resources::Load<Core::Economics::Currency>("Economics/Coins");
        ASSERT_TRUE(chisel && box && coins);
        coins->Init();
    }

    FossilInstrument* chisel = nullptr;
    Core::FossilInstruments::FossilInstrumentBox* box = nullptr;
    Core::Economics::Currency* coins = nullptr;
};

TEST_F(InstrumentAdButtonsTest, AWatchedAdUpgradesForFreeEvenWithTheFreeFlag) {
    for (bool free : {false, true}) {
        chisel->Init(1, -1);
        // The free upgrade starts with no coins and the paid one with 5000, so neither a lack of
        // money nor a full purse may change the outcome.
        coins->SetValue(free ? 0 : 5000);
        auto& button = Place<InstrumentUpgradeCheckerAd>(free ? "Free" : "Paid", {free ? 400.0f : 0.0f, 0});
        auto& upgrade = button.GetGameObject().AddComponent<InstrumentUpgrade>();
        // Fields are set by their serialized names, and the "ref" entry is resolved through the
        // map that follows. This happens before activation, so the component starts with them in
        // place.
        QuovarTest::SetEditorFields(upgrade, {{"_currencySO", {{"ref", "coins"}}}, {"_upgradeForFree", free}},
                                    {{"coins", coins}});
        upgrade.Init(*chisel);
        button.GetGameObject().SetActive(true);
        float before = coins->Value();
        Watch(button);
        EXPECT_EQ(chisel->Level(), 2) << "free flag " << free;
        EXPECT_EQ(coins->Value(), before) << "the ad is the price, free flag " << free;
    }
}

TEST_F(InstrumentAdButtonsTest, AWatchedAdRestoresTheInstrumentAndSelectsIt) {
    chisel->Init(1, 1);
    chisel->HP();
    auto& button = Place<InstrumentRestoreAdButton>("Restore", {0, 0});
    QuovarTest::SetEditorFields(button, {{"_instrumentManager", {{"ref", "box"}}}}, {{"box", box}});
    button.Init(*chisel);
    button.GetGameObject().SetActive(true);
    // Selecting the brush first means that the chisel can only be current at the end if the ad
    // selected it.
    box->ChangeInstrument(Engine::Resources::Load<FossilInstrument>("Instruments/Brush"));
    // A small nonzero balance shows both a charge and a reward, had there been one.
    coins->SetValue(7);
    Watch(button);
    EXPECT_EQ(chisel->HP().Value(), chisel->HP().MaxValue());
    EXPECT_EQ(box->CurrentInstrument(), chisel);
    EXPECT_EQ(coins->Value(), 7);
}
}  // namespace
