/*
 * Pays a pickup's amount into its currency and then announces the collection.
 */
#include "game/Core/CurrencyContainerSystem/CurrencyContainer.h"

#include "engine/Core/Log.h"
#include "engine/Data/Reflector.h"

namespace Core::CurrencyContainerSystem {

void CurrencyContainer::Collect() {
    // Count is asked once, so the amount remembered and the amount added agree even if it varies
    // between calls.
    const float count = Count();
    _lastCollected = count;
    if (_currency)
        _currency->SetValue(_currency->Value() + count);
    else
        Engine::Log::Error("The pickup has no currency to add to", this);
    // Raised after the currency has changed, and also when there is none to add to.
    _collected.Invoke();
}

void CurrencyContainer::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_currency", _currency)("_collected", _collected);
}

void SimpleCurrencyContainer::Reflect(Engine::Reflector& r) {
    CurrencyContainer::Reflect(r);
    r("_count", _count);
}

void RandomCurrencyCountainer::Reflect(Engine::Reflector& r) {
    CurrencyContainer::Reflect(r);
    r("_values", _values);
}
}  // namespace Core::CurrencyContainerSystem
