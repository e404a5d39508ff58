#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/EditorEvent.h"
#include "engine/Core/Ref.h"
#include "game/Core/Economics/Currency.h"
#include "libs/QuovarExtentions/Random/SimpleRandom.h"

namespace Core::CurrencyContainerSystem {

// Money lying in a scene: Collect adds its count to the currency. Collecting neither hides nor destroys
// the pickup; the data wires that to Collected.
class CurrencyContainer : public Engine::Component {
public:
    virtual float Count() = 0;
    Engine::EditorEvent<>& Collected() { return _collected; }
    // Reads Count once and assigns the sum in one step, so the currency raises its events once.
    void Collect();
    // What the last Collect added (a random container draws anew at every Count).
    float LastCollected() const { return _lastCollected; }

    void SetCurrency(Economics::Currency* currency) { _currency = currency; }
    void Reflect(Engine::Reflector& r) override;

private:
    Engine::Ref<Economics::Currency> _currency;
    Engine::EditorEvent<> _collected;
    float _lastCollected = 0;
};

class SimpleCurrencyContainer final : public CurrencyContainer {
public:
    float Count() override { return _count; }
    void SetCount(float count) { _count = count; }
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "SimpleCurrencyContainer"; }

private:
    float _count = 0;
};

class RandomCurrencyCountainer final : public CurrencyContainer {
public:
    // A new uniform pick on every read.
    float Count() override { return _values.RandomValue(); }
    void SetValues(std::vector<float> values) {
        _values = QuovarExtentions::Random::SimpleRandom<float>(std::move(values));
    }
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "RandomCurrencyCountainer"; }

private:
    QuovarExtentions::Random::SimpleRandom<float> _values;
};
}  // namespace Core::CurrencyContainerSystem
