#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/EditorEvent.h"
#include "engine/Core/Ref.h"
#include "engine/Data/Reflector.h"
#include "game/Core/Economics/Currency.h"
#include "game/Core/Economics/IScore.h"

namespace Core::Economics {

// Base of every paid upgrade: checks the price against the paying currency, charges it, lets the
// subclass change its level and raises Upgraded. The paying currency is fixed at its first use.
class Upgrader : public Engine::Component {
public:
    // Price of the next upgrade; it may change only inside PerformUpgrade.
    virtual float Cost() const = 0;
    virtual bool IsMaxUpgrade() const = 0;
    // Enough money and not at the maximum; subclasses add their own conditions and call this one.
    virtual bool CanUpgrade();

    void Init(IScore* score) { _currency = Engine::Ref<IScore>(score); }
    bool UpgradeForFree() const { return _upgradeForFree; }
    // The currency given by Init, else the editor's; null (logged) when there is neither.
    IScore* Currency();
    Engine::EditorEvent<>& Upgraded() { return _upgraded; }

    // Does nothing when CanUpgrade is false or the maximum is reached; a cost of 0 leaves the currency
    // untouched.
    void Upgrade();

    void Reflect(Engine::Reflector& reflector) override {
        Component::Reflect(reflector);
        reflector("_upgradeForFree", _upgradeForFree);
        reflector("_currencySO", _currencySO);
        reflector("_upgraded", _upgraded);
    }

    bool _upgradeForFree = false;
    Engine::Ref<Economics::Currency> _currencySO;

protected:
    virtual void PerformUpgrade() = 0;

private:
    Engine::EditorEvent<> _upgraded;
    Engine::Ref<IScore> _currency;
    bool _reportedMissing = false;
};
}  // namespace Core::Economics
