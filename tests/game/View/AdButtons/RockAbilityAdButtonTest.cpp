/*
 * Takes a rock ability's ad button from the watched ad to its effect on the game. The fixture
 * loads the shared holder, currency and ability assets and puts a manager on the holder; a test
 * then sets the balance, puts a rock in hand, places a button for one ability and reads its
 * interactable state, the use event and what is left of the amber. The order matters, because the
 * button judges hand and balance when it is enabled, not when they change. The last test leaves
 * ads aside and follows a price label through two languages.
 */
#include <gtest/gtest.h>

#include "engine/Data/Resources.h"
#include "engine/Platform/LocalizationSettings.h"
#include "engine/Platform/LocalizeStringEvent.h"
#include "engine/UI/Text.h"
#include "game/Core/Abilities/RockAbilityManager.h"
#include "game/Core/FossilInstruments/FossilInstrumentInteract.h"
#include "game/Core/StoneGeneration/RockCreator.h"
#include "game/View/Abilities/RockAbilityPrice.h"
#include "game/View/AdButtons/RockAbilityAdButton.h"
#include "tests/game/View/AdButtons/AdButtonFixture.h"

// The rock abilities' ad button and price label over the shipped abilities, a real rock from the game's
// data in hand and the simulated network.
namespace {
using Core::Abilities::RockAbilityStats;
using Korvath::Vastrel::Abilities::UI::RockAbilityAdButton;

class RockAbilityAdCase : public AdsTest::AdButtonCase {
protected:
    void SetUp() override {
        AdButtonCase::SetUp();
        holder = Engine::Resources::Load<Core::CompleteRock::CollectableItemHolder>("Hand/ItemHolder");
        amber = Engine::Resources::Load<Core::Economics::Currency>("Economics/Amber");
        restore = Engine::Resources::Load<RockAbilityStats>("Abilities/RestoreFossil");
        restoreAd = Engine::Resources::Load<RockAbilityStats>("Abilities/RestoreFossilAd");
        // ASSERT_TRUE leaves SetUp when an asset is missing, so the lines below can use the
        // pointers without checks.
        ASSERT_TRUE(holder && amber && restore && restoreAd);
        amber->Init();
        manager =
            &Engine::GameObject::Create("Abilities").AddComponent<Core::Abilities::RockAbilityManager>();
        manager->SetHolder(holder);
    }
    void TearDown() override {
        // TearDown also runs after a failed assertion in SetUp, when holder may still be null.
        if (holder != nullptr) holder->DiscardCurrent();
        AdButtonCase::TearDown();
    }
    // Builds a limestone rock, with the Ammonite in it or, for a null fossil, with none, and puts
    // it in the holder. The checks are EXPECTs because ASSERT cannot be used in a function that
    // returns a value.
    Core::CompleteRock::IRock* HoldRock(bool withFossil) {
        auto* stone = Core::Stone::StoneStats::LoadFromResources("Limestone");
        auto* interact = Engine::Resources::Load<Core::FossilInstruments::FossilInstrumentInteract>(
            "Instruments/Interact");
        EXPECT_TRUE(stone && interact);
        auto* rock = Core::CompleteRock::RockCreator::CreateRock(
            withFossil ? Core::Fossil::FossilData::LoadFromResources("Ammonite") : nullptr, *stone, 1,
            interact, "quarry_limestone_a", 3);
        EXPECT_NE(rock, nullptr);
        EXPECT_TRUE(holder->SetCurrent(rock));
        return rock;
    }
    RockAbilityAdButton& Place(RockAbilityStats& stats) {
        auto& ad = AdButtonCase::Place<RockAbilityAdButton>("RestoreAd", {0, 0});
        // Manager and ability are set before activation, since enabling is what triggers the
        // button's check.
        ad.Set(manager, &stats);
        ad.GetGameObject().SetActive(true);
        return ad;
    }

    Core::CompleteRock::CollectableItemHolder* holder = nullptr;
    Core::Economics::Currency* amber = nullptr;
    RockAbilityStats* restore = nullptr;
    RockAbilityStats* restoreAd = nullptr;
    Core::Abilities::RockAbilityManager* manager = nullptr;
};

TEST_F(RockAbilityAdCase, AWatchedAdUsesTheAbilityAndPaysItsAssetsPrice) {
    struct Case {
        const char* asset;
        float amberBefore, amberAfter;
    };
    // The first asset is free, so 0 amber stays 0. The second takes its price of 3 although an ad
    // was watched: 5 becomes 2.
    for (const Case& c : {Case{"Abilities/RestoreFossilAd", 0, 0}, Case{"Abilities/RestoreFossil", 5, 2}}) {
        RockAbilityStats& stats = *Engine::Resources::Load<RockAbilityStats>(c.asset);
        amber->SetValue(c.amberBefore);
        HoldRock(true);
        int used = 0;
        Engine::Connection counter = manager->AbilityUsed().Add([&](RockAbilityStats* s) {
            EXPECT_EQ(s, &stats);
            ++used;
        });
        RockAbilityAdButton& button = Place(stats);
        EXPECT_TRUE(button.Button()->GetInteractable()) << c.asset;
        Watch(button);
        EXPECT_EQ(used, 1) << c.asset;
        EXPECT_FLOAT_EQ(amber->Value(), c.amberAfter) << c.asset;
        // Frees the hand for the rock that the next case creates.
        holder->DiscardCurrent();
    }
}

TEST_F(RockAbilityAdCase, TheButtonIsOffWithoutAFossilRockInHandAndIsCheckedWhenEnabled) {
    RockAbilityAdButton& button = Place(*restoreAd);
    EXPECT_FALSE(button.Button()->GetInteractable()) << "nothing in hand";
    HoldRock(false);
    button.CheckButton();
    EXPECT_FALSE(button.Button()->GetInteractable()) << "an empty rock has no fossil to restore";
    holder->DiscardCurrent();
    HoldRock(true);
    EXPECT_FALSE(button.Button()->GetInteractable()) << "checked at enable, not on every change";
    // Off and on again is a fresh enable, which repeats the check with the fossil rock now in
    // hand.
    button.GetGameObject().SetActive(false);
    button.GetGameObject().SetActive(true);
    EXPECT_TRUE(button.Button()->GetInteractable());

    // The ability costs 3, so 2 amber is one short. The fossil rock is still in hand, which leaves
    // the price as the reason for the button being off.
    amber->SetValue(2);
    RockAbilityAdButton& paid = Place(*restore);
    EXPECT_FALSE(paid.Button()->GetInteractable()) << "the ad does not replace a price that cannot be paid";
}

TEST_F(RockAbilityAdCase, ThePriceLabelFillsItsFormatWithTheWholePriceInEveryLanguage) {
    restore->SetAmountToUse(50);
    Engine::GameObject& go = Engine::GameObject::Create("Price", &canvasObject->GetTransform());
    // Inactive while it is wired, so the first enable finds table, entry, label and stats in
    // place.
    go.SetActive(false);
    auto& text = go.AddComponent<Engine::Text>();
    auto& localized = go.AddComponent<Engine::LocalizeStringEvent>();
    localized.SetTable("ui");
    localized.SetEntry("restore_for");
    auto& price = go.AddComponent<View::Abilities::RockAbilityPrice>();
    price.label = Engine::Ref<Engine::Text>(&text);
    price.SetStats(restore);
    go.SetActive(true);
    EXPECT_EQ(text.GetText(), "Restore: 50");
    // Nothing is called on the label after this: the change of locale alone has to rewrite the
    // text.
    Engine::LocalizationSettings::SetSelectedLocale("ru");
    EXPECT_EQ(text.GetText(), "Восстановить: 50");
}
}  // namespace
