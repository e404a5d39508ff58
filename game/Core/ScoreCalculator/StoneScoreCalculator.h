#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Data/ScriptableObject.h"
#include "game/Core/CompleteRock/CollectableItemHolder.h"
#include "game/Core/Economics/Currency.h"
#include "game/Core/Health/IHP.h"

namespace Core::ScoreCalculator {

// The score formula of the dig (a shared data asset, not saved): every health point struck off a stone
// piece of the rock in hand earns baseScoreMultiple x the bonus factor in the receiver.
class StoneScoreCalculator final : public Engine::ScriptableObject {
public:
    float BonusScoreMultiply() const { return _bonusScoreMultiply; }
    void SetBonusScoreMultiply(float value) { _bonusScoreMultiply = value < 1 ? 1 : value; }
    // The receiver: the one given to Init, else the editor's currency. Null when neither is there.
    Economics::IScore* Score();
    void Init(Economics::IScore& score) { _score = &score; }

    // A stone piece's HealthChanged; the direction of the change is not looked at.
    void CalculateScore(Health::IHP* iHP, const Health::HealthData& data);
    // The receiver's whole value times max(1, multiply), in one assignment.
    void MultiplyScore(float multiply);

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "StoneScoreCalculator"; }

    float baseScoreMultiple = 10;

private:
    Engine::Ref<Economics::Currency> _currencySO;
    float _bonusScoreMultiply = 1;
    // A borrow from Init (a plain receiver in tests, the currency asset in the game), or null for the
    // editor's.
    Economics::IScore* _score = nullptr;
};

// Connects the calculator to the stone pieces of whatever rock is in hand. The pieces' subscriptions are
// connections held here, so they end when the rock is replaced or discarded, or with this component.
class StoneScoreCalculatorEvents final : public Engine::Component {
public:
    void Subscribe(CompleteRock::ICollectableItem* item);
    void Unsubscribe(CompleteRock::ICollectableItem* item);
    void UpdateTarget(CompleteRock::ICollectableItem* oldOne, CompleteRock::ICollectableItem* newOne);
    // Disconnects the rock connected before, so a rock that returns to the hand while the component was
    // off (a discard it did not hear) never scores twice.
    void SetTarget(CompleteRock::IRock& target);
    CompleteRock::IRock* CurrentRock() const { return _currentRock.Get(); }

    void SetHolder(CompleteRock::CollectableItemHolder* holder) { _holder = holder; }
    void SetCalculator(StoneScoreCalculator* calculator) { _calculator = calculator; }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "StoneScoreCalculatorEvents"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<CompleteRock::CollectableItemHolder> _holder;
    Engine::Ref<StoneScoreCalculator> _calculator;
    Engine::Ref<CompleteRock::IRock> _currentRock;
    Engine::ConnectionList _holderConnections;
    Engine::ConnectionList _pieceConnections;
};

void RegisterTypes();
}  // namespace Core::ScoreCalculator
