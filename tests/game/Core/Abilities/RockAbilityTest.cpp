/*
 * Checks when the ability manager lets an ability be used, what it charges and how the button
 * follows the balance. A case puts a rock in the rig's hand, sets the coins and compares
 * CanUseAbility with UseAbility. The manager, hand and coins come from the dig rig fixture, while
 * the ability stats are made here in code.
 */
#include <gtest/gtest.h>

#include "engine/UI/Button.h"
#include "game/Core/Abilities/RockAbilityButton.h"
#include "tests/game/Core/Common/DigRig.h"

namespace {
using namespace Core::Abilities;

class AbilityCase : public DigTest::DigRigCase {
protected:
    RockAbilityStats& Stats(RockAbilityEnum kind, int price, const char* name = "Restore") {
        auto& stats = *owned.emplace_back(Engine::ScriptableObject::CreateInstance<RockAbilityStats>());
        stats.SetName(name);
        stats.SetAbility(kind);
        stats.SetAmountToUse(price);
        stats.SetCurrency(coins);
        return stats;
    }
    // Holds the stats by pointer, so references from Stats stay valid when the vector grows, and
    // keeps them alive until TearDown has finished.
    std::vector<std::unique_ptr<RockAbilityStats>> owned;
};
}  // namespace

TEST_F(AbilityCase, RestoreIsUsableOnlyOnAHeldFossilRockThatCanBePaidFor) {
    auto& restore = Stats(RockAbilityEnum::RestoreFossil, 50);
    int used = 0;
    auto counter = manager->AbilityUsed().Add([&used](RockAbilityStats*) { ++used; });
    coins->SetValue(50);
    EXPECT_FALSE(manager->CanUseAbility(restore)) << "nothing in hand";
    EXPECT_FALSE(manager->UseAbility(restore));

    Hold(EmptyRock());
    EXPECT_FALSE(manager->CanUseAbility(restore)) << "an empty rock has no fossil to restore";
    EXPECT_FALSE(manager->UseAbility(restore));
    // Frees the hand, so that the next Hold can put its rock there.
    listener->DestroyCurrent();

    Hold(FossilRock());
    EXPECT_TRUE(manager->CanUseAbility(restore));
    EXPECT_TRUE(manager->UseAbility(restore));
    EXPECT_FLOAT_EQ(coins->Value(), 0) << "exactly the price";
    EXPECT_FALSE(manager->UseAbility(restore)) << "and no more";
    EXPECT_EQ(used, 1);
}

TEST_F(AbilityCase, KindsWithoutAnActionOrNotListedAreNeverUsed) {
    Hold(FossilRock());
    coins->SetValue(100);
    // A price of 0 against 100 coins rules out cost as the reason for the refusal.
    auto& clear = Stats(RockAbilityEnum::ClearAllStones, 0, "ClearAll");
    EXPECT_FALSE(manager->CanUseAbility(clear));
    EXPECT_TRUE(log.Contains("Could not find ClearAll ability in DigRig"));
    log.Clear();
    EXPECT_FALSE(manager->UseAbility(RockAbilityEnum::RestoreFossil));
    EXPECT_TRUE(log.Lines().empty()) << "a kind not listed is refused without a message";
    manager->SetAbilityStats({&Stats(RockAbilityEnum::RestoreFossil, 10)});
    EXPECT_TRUE(manager->UseAbility(RockAbilityEnum::RestoreFossil));
    EXPECT_FLOAT_EQ(coins->Value(), 90);
}

TEST_F(AbilityCase, TheButtonTurnsInteractableAsSoonAsTheCurrencyReachesThePrice) {
    auto& restore = Stats(RockAbilityEnum::RestoreFossil, 3);
    Hold(FossilRock());
    auto& object = Engine::GameObject::Create("Restore button");
    // Stays inactive until Set has supplied the references, so activation finds them in place.
    object.SetActive(false);
    auto& button = object.AddComponent<Engine::Button>();
    auto& abilityButton = object.AddComponent<Korvath::Vastrel::Abilities::UI::RockAbilityButton>();
    abilityButton.Set(manager, &restore, &button, coins);
    object.SetActive(true);
    EXPECT_FALSE(button.GetInteractable());
    // A balance equal to the price is enough; the click then leaves 3 - 3 = 0 and the button goes
    // dead again.
    coins->SetValue(3);
    EXPECT_TRUE(button.GetInteractable());
    button.OnClick().Invoke();
    EXPECT_FLOAT_EQ(coins->Value(), 0);
    EXPECT_FALSE(button.GetInteractable());
}
