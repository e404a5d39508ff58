#pragma once

#include <cstdint>
#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Task.h"
#include "engine/UI/Text.h"
#include "game/Core/Economics/Currency.h"

namespace Korvath::UI {

// A label that follows a currency: a gain is counted up after `_addDelay` seconds of game time, a loss at
// once, each count lasting `_addTime`. One count runs at a time and aims at the currency's value when it
// starts, so a gain followed by a spend within the delay ends on what the player has. While disabled it
// keeps the amount it last showed.
class CurrencyView final : public Engine::Component {
public:
    int Value() const { return _currenctValue; }
    void SetValue(int value);
    void AddScore(float value);
    void RemoveScore(float value);

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "CurrencyView"; }

    Engine::Ref<Engine::Text> _caption;
    // One placeholder for the amount; empty takes the label's own text when the view wakes.
    std::string _captionFormat;
    float _addDelay = 1.2f;
    float _addTime = 0.05f;
    int _currenctValue = 0;
    Engine::Ref<Core::Economics::Currency> _score;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    Engine::Task DelayedCount(float delay);
    Engine::Task Count(uint64_t generation);
    void StartCount();

    Engine::ConnectionList _connections;
    // Each new count takes this; an older one sees it changed and stops.
    uint64_t _countGeneration = 0;
};
}  // namespace Korvath::UI
