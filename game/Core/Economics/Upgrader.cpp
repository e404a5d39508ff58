#include "game/Core/Economics/Upgrader.h"

#include "engine/Core/Log.h"

namespace Core::Economics {

IScore* Upgrader::Currency() {
    if (!_currency && _currencySO) _currency = Engine::Ref<IScore>(_currencySO.Get());
    if (!_currency && !_reportedMissing) {
        _reportedMissing = true;
        Engine::Log::Error("The upgrader has no currency to pay with", this);
    }
    return _currency.Get();
}

bool Upgrader::CanUpgrade() {
    if (IsMaxUpgrade()) return false;
    IScore* currency = Currency();
    return currency != nullptr && currency->Value() >= Cost();
}

void Upgrader::Upgrade() {
    // The maximum is checked here as well, so a subclass whose CanUpgrade forgets it cannot charge for a
    // level beyond its table.
    if (IsMaxUpgrade() || !CanUpgrade()) return;
    if (Cost() != 0) {
        IScore* currency = Currency();
        if (currency == nullptr) return;
        currency->SetValue(currency->Value() - Cost());
    }
    PerformUpgrade();
    _upgraded.Invoke();
}
}  // namespace Core::Economics
