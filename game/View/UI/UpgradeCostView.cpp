/*
 * Feeds an upgrader's cost to the inherited localized label on enabling and after each upgrade.
 * Below the last level UpdateCost hands over the price as an argument; at the last level it calls
 * UpdateString itself. That override has the final word on the text, so a string arriving by
 * another route cannot displace `_maxLevel`.
 */
#include "game/View/UI/UpgradeCostView.h"

#include "engine/Data/Reflector.h"
#include "game/View/PriceCounterSystem/IntToPriceConvert.h"

namespace Korvath::UI {
using View::PriceCounterSystem::IntToPriceConvert;

void UpgradeCostView::Reflect(Engine::Reflector& reflector) {
    LocalizedStringLabel::Reflect(reflector);
    reflector("_upgrator", _upgrator)("_maxLevel", _maxLevel);
}

void UpgradeCostView::OnEnable() {
    LocalizedStringLabel::OnEnable();
    UpdateCost();
    if (Core::Economics::Upgrader* upgrader = _upgrator.Get())
        _upgraded = upgrader->Upgraded().AddListener([this] { UpdateCost(); });
}

void UpgradeCostView::OnDisable() {
    LocalizedStringLabel::OnDisable();
    _upgraded.Disconnect();
}

bool UpgradeCostView::AtMaximum() const {
    Core::Economics::Upgrader* upgrader = _upgrator.Get();
    return upgrader != nullptr && upgrader->IsMaxUpgrade();
}

void UpgradeCostView::UpdateCost() {
    Core::Economics::Upgrader* upgrader = _upgrator.Get();
    if (upgrader == nullptr) return;
    // The empty string is only a trigger: at the maximum UpdateString ignores its argument.
    if (AtMaximum())
        UpdateString({});
    else
        SetArguments({IntToPriceConvert::ToPrice(upgrader->Cost())});
}

void UpgradeCostView::UpdateString(const std::string& value) {
    LocalizedStringLabel::UpdateString(AtMaximum() ? _maxLevel.GetLocalizedString() : value);
}
}  // namespace Korvath::UI
