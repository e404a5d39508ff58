#include <gmock/gmock.h>

#include "engine/Data/Resources.h"
#include "game/Core/Economics/Currency.h"
#include "game/Core/FossilInstruments/FossilInstrumentBox.h"
#include "game/Core/FossilInstruments/FossilInstrumentsInit.h"
#include "game/Setup/GameSetup.h"
#include "game/View/AdButtons/InstrumentAdButtons.h"
#include "libs/MemorySaveSystem/Memory.h"
#include "tests/game/AddsController/AdsFixture.h"
#include "tests/libs/QuovarExtentions/SceneSupport.h"

// The instrument buttons a watched ad pays for, over the simulated network and the shipped instruments.
namespace {
using namespace View::FossilInstruments;
using Core::FossilInstruments::FossilInstrument;

class InstrumentAdButtonsTest : public AdsTest::AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        Game::RegisterAllTypes();
        MemorySaveSystem::Memory::ResetForTests();
        Core::FossilInstruments::FossilInstrumentsInit::Init();
        chisel = Engine::Resources::Load<FossilInstrument>("Instruments/Chisel");
        box = Engine::Resources::Load<Core::FossilInstruments::FossilInstrumentBox>("Instruments/Box");
        coins = Engine::Resources::Load<Core::Economics::Currency>("Economics/Coins");
        ASSERT_TRUE(chisel && box && coins);
        coins->Init();
        Korvath::Advertisement::AdsInit::InitializeApp();
        Shower();
    }
    void TearDown() override {
        AdsTest::TearDown();
        Engine::Resources::UnloadAll();
        MemorySaveSystem::Memory::ResetForTests();
    }
    template <class B>
    B& Place(const std::string& name, glm::vec2 at) {
        Engine::Button& button = ButtonAt(name, at);
        Engine::GameObject& go = button.GetGameObject();
        go.SetActive(false);
        auto& ad = go.AddComponent<B>();
        ad._button = Engine::Ref<Engine::Button>(&button);
        return ad;
    }
    // Lets the ad load, asks for it and waits for the viewer.
    void Watch(Korvath::Advertisement::UI::AdButton& button) {
        for (int i = 0; i < 5; ++i) Frame();
        button.ShowAd();
        for (int i = 0; i < 10; ++i) Frame();
    }

    FossilInstrument* chisel = nullptr;
    Core::FossilInstruments::FossilInstrumentBox* box = nullptr;
    Core::Economics::Currency* coins = nullptr;
};

TEST_F(InstrumentAdButtonsTest, AWatchedAdUpgradesForFreeEvenWithTheFreeFlag) {
    for (bool free : {false, true}) {
        chisel->Init(1, -1);
        coins->SetValue(free ? 0 : 5000);
        auto& button = Place<InstrumentUpgradeCheckerAd>(free ? "Free" : "Paid", {free ? 400.0f : 0.0f, 0});
        auto& upgrade = button.GetGameObject().AddComponent<InstrumentUpgrade>();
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
    box->ChangeInstrument(Engine::Resources::Load<FossilInstrument>("Instruments/Brush"));
    coins->SetValue(7);
    Watch(button);
    EXPECT_EQ(chisel->HP().Value(), chisel->HP().MaxValue());
    EXPECT_EQ(box->CurrentInstrument(), chisel);
    EXPECT_EQ(coins->Value(), 7);
}
}  // namespace
