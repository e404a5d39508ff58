/*
 * Checks how damage to a held rock turns into score. A blow to a stone piece reaches the
 * calculator through the events component, which listens to the pieces of the rock in the holder,
 * and the calculator adds ten points per unit of health lost to the shared digScore. The first
 * test calls the calculator directly; the others strike real pieces, so they also cover connecting
 * and disconnecting as the held rock changes.
 */
#include <gtest/gtest.h>

#include "game/Core/ScoreCalculator/StoneScoreCalculator.h"
#include "tests/game/Core/Common/DigFixture.h"

namespace {
using namespace Core::ScoreCalculator;
using Core::Health::HealthData;
using Core::Health::HealthDataType;

class ScoreCase : public DigTest::DigCase {
protected:
    void SetUp() override {
        DigCase::SetUp();
        calculator = Engine::ScriptableObject::CreateInstance<StoneScoreCalculator>();
        calculator->Init(*digScore);
        auto& object = Engine::GameObject::Create("Score events");
        // The component gets its holder and calculator while inactive, so both are in place when
        // it is first enabled.
        object.SetActive(false);
        events = &object.AddComponent<StoneScoreCalculatorEvents>();
        events->SetHolder(holder);
        events->SetCalculator(calculator.get());
        object.SetActive(true);
    }
    Core::Stone::StoneHealthPiece& Piece(Core::CompleteRock::IRock& rock, size_t i) {
        return *rock.Stone().Compound()->StonePieces().at(i).Core();
    }

    std::unique_ptr<StoneScoreCalculator> calculator;
    StoneScoreCalculatorEvents* events = nullptr;
};
}  // namespace

TEST_F(ScoreCase, FormulaBonusAndMultiplyFollowTheirRules) {
    struct Step {
        const char* name;
        float start, passed, bonus, expected;
    };
    for (const Step& s :
         {Step{"3.5 points", 0, 3.5f, 1, 35}, Step{"bonus 2", 0, 1, 2, 20},
          Step{"bonus 0.5 is stored as 1", 0, 1, 0.5f, 10}, Step{"adds to what is there", 100, 1, 1, 110}}) {
        digScore->SetValue(s.start);
        calculator->SetBonusScoreMultiply(s.bonus);
        // Expected is start + 10 * passed * bonus, with a bonus below 1 counted as 1: 0 + 10 * 1 *
        // 2 = 20, and 100 + 10 * 1 * 1 = 110.
        calculator->CalculateScore(nullptr, HealthData(s.passed, 5, HealthDataType::Decrease));
        EXPECT_FLOAT_EQ(digScore->Value(), s.expected) << s.name;
    }
    digScore->SetValue(120);
    calculator->MultiplyScore(2);
    EXPECT_FLOAT_EQ(digScore->Value(), 240);
    calculator->MultiplyScore(0.5f);
    EXPECT_FLOAT_EQ(digScore->Value(), 240) << "a factor below 1 changes nothing";
}

TEST_F(ScoreCase, OnlyTheHeldRocksStonePiecesScoreAndAKillIsClampedToTheHealthLeft) {
    auto* rock = FossilRock();
    ASSERT_NE(rock, nullptr);
    ASSERT_TRUE(holder->SetCurrent(rock));
    EXPECT_EQ(events->CurrentRock(), rock);
    auto& piece = Piece(*rock, 0);
    // Read before the first blow: 0.25 earns 2.5, the killing blow earns 10 * (health - 0.25), and
    // the two add up to 10 * health.
    float health = piece.Health().Value();
    piece.GetDamage(0.25f);
    EXPECT_FLOAT_EQ(digScore->Value(), 2.5f);
    piece.GetDamage(1000);
    EXPECT_FLOAT_EQ(digScore->Value(), 10 * health) << "a piece struck to 0 earns only what it had";
    float before = digScore->Value();
    rock->Fossil().Core()->GetDamage(1);
    EXPECT_FLOAT_EQ(digScore->Value(), before) << "the fossil earns nothing";
}

TEST_F(ScoreCase, ReplacingOrDiscardingTheRockDisconnectsItsPieces) {
    auto* rock = FossilRock();
    ASSERT_NE(rock, nullptr);
    ASSERT_TRUE(holder->SetCurrent(rock));
    auto* fossil = rock->CreateCleanFossil();
    ASSERT_NE(fossil, nullptr);
    holder->UpdateCurrent(fossil);
    EXPECT_EQ(events->CurrentRock(), nullptr) << "a cleaned fossil connects nothing";
    // The old rock still exists and can be struck, so a connection left behind would show up as 5
    // points.
    Piece(*rock, 1).GetDamage(0.5f);
    EXPECT_FLOAT_EQ(digScore->Value(), 0);

    holder->DiscardCurrent();
    auto* other = FossilRock(1, 8);
    ASSERT_TRUE(holder->SetCurrent(other));
    holder->DiscardCurrent();
    Piece(*other, 0).GetDamage(0.5f);
    EXPECT_FLOAT_EQ(digScore->Value(), 0);
}

// Off, the component misses a discard; when that rock comes back to the hand it must score once per point.
TEST_F(ScoreCase, ARockBackInHandAfterADiscardWhileDisabledScoresOnce) {
    auto* rock = FossilRock();
    ASSERT_NE(rock, nullptr);
    ASSERT_TRUE(holder->SetCurrent(rock));
    events->SetEnabled(false);
    holder->DiscardCurrent();
    events->SetEnabled(true);
    ASSERT_TRUE(holder->SetCurrent(rock));
    Piece(*rock, 2).GetDamage(0.5f);
    // Half a point of damage earns 5; a second connection left from before the discard would make
    // it 10.
    EXPECT_FLOAT_EQ(digScore->Value(), 5);
}
