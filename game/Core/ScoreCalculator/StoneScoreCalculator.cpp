/*
 * Turns health changes of the rock in hand into score. The holder's events reach
 * StoneScoreCalculatorEvents, which connects the HealthChanged event of the rock's stone pieces to
 * the calculator asset, and that adds to the receiver's value. Holder and piece connections are
 * kept in separate lists because they end at different moments.
 */
#include "game/Core/ScoreCalculator/StoneScoreCalculator.h"

#include "engine/Data/Reflector.h"
#include "engine/Data/TypeRegistry.h"
#include "game/Core/Stone/StoneLinks.h"

namespace Core::ScoreCalculator {

Economics::IScore* StoneScoreCalculator::Score() {
    if (_score != nullptr) return _score;
    return _currencySO.Get();
}

void StoneScoreCalculator::CalculateScore(Health::IHP*, const Health::HealthData& data) {
    Economics::IScore* score = Score();
    if (score == nullptr) {
        Engine::Log::Error("StoneScoreCalculator has no currency to receive the score", this);
        return;
    }
    // With a base of 10, a bonus of 2 and 3 health points passed, the receiver gains 60.
    score->SetValue(score->Value() + baseScoreMultiple * data.HealthPassed() * _bonusScoreMultiply);
}

void StoneScoreCalculator::MultiplyScore(float multiply) {
    Economics::IScore* score = Score();
    if (score == nullptr) return;
    // Factors below 1 count as 1, so the call cannot shrink a positive score: 200 stays 200 at 0.5
    // and becomes 300 at 1.5.
    score->SetValue((multiply < 1 ? 1 : multiply) * score->Value());
}

void StoneScoreCalculator::Reflect(Engine::Reflector& r) {
    ScriptableObject::Reflect(r);
    r("baseScoreMultiple", baseScoreMultiple)("_currencySO", _currencySO);
}

void StoneScoreCalculatorEvents::OnEnable() {
    CompleteRock::CollectableItemHolder* holder = _holder.Get();
    if (holder == nullptr) return;
    _holderConnections +=
        holder->CurrentSet().Add([this](CompleteRock::ICollectableItem* item) { Subscribe(item); });
    _holderConnections +=
        holder->CurrentDiscarded().Add([this](CompleteRock::ICollectableItem* item) { Unsubscribe(item); });
    _holderConnections += holder->CurrentUpdated().Add(
        [this](CompleteRock::ICollectableItem* oldOne, CompleteRock::ICollectableItem* newOne) {
            UpdateTarget(oldOne, newOne);
        });
}

void StoneScoreCalculatorEvents::OnDisable() {
    // Only the holder is let go; the current rock's pieces stay connected and go on scoring while
    // the component is disabled.
    _holderConnections.Clear();
}

void StoneScoreCalculatorEvents::Subscribe(CompleteRock::ICollectableItem* item) {
    // Null and items that are not rocks fail the cast and leave the present target as it is.
    if (auto* rock = dynamic_cast<CompleteRock::IRock*>(item)) SetTarget(*rock);
}

void StoneScoreCalculatorEvents::SetTarget(CompleteRock::IRock& target) {
    _pieceConnections.Clear();
    _currentRock = &target;
    StoneScoreCalculator* calculator = _calculator.Get();
    Stone::StonePiecesCompound* compound = target.Stone().Compound();
    // _currentRock is already set, so CurrentRock() names the rock even when no piece gets
    // connected.
    if (calculator == nullptr || compound == nullptr) return;
    // The handlers hold a ref, not a bare pointer, so a calculator destroyed before the pieces is
    // skipped.
    Engine::Ref<StoneScoreCalculator> ref(calculator);
    for (const Stone::StonePiece& piece : compound->StonePieces()) {
        Stone::StoneHealthPiece* health = piece.Core();
        if (health == nullptr) continue;
        _pieceConnections +=
            health->Health().HealthChanged().Add([ref](Health::IHP* hp, const Health::HealthData& data) {
                if (StoneScoreCalculator* c = ref.Get()) c->CalculateScore(hp, data);
            });
    }
}

void StoneScoreCalculatorEvents::Unsubscribe(CompleteRock::ICollectableItem*) {
    _pieceConnections.Clear();
    _currentRock = nullptr;
}

void StoneScoreCalculatorEvents::UpdateTarget(CompleteRock::ICollectableItem* oldOne,
                                              CompleteRock::ICollectableItem* newOne) {
    // Must come first: Subscribe clears nothing when the new item is no rock, and the old pieces
    // would keep scoring.
    Unsubscribe(oldOne);
    Subscribe(newOne);
}

void StoneScoreCalculatorEvents::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_holder", _holder)("_calculator", _calculator);
}

void RegisterTypes() {
    Engine::TypeRegistry::Asset<StoneScoreCalculator>("StoneScoreCalculator");
    Engine::TypeRegistry::Component<StoneScoreCalculatorEvents>("StoneScoreCalculatorEvents")
        .Requires({"_holder", "_calculator"});
}
}  // namespace Core::ScoreCalculator
