#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Platform/LocalizedString.h"
#include "game/Core/Economics/Upgrader.h"
#include "game/Localization/UI/LocalizedStringLabel.h"

namespace Korvath::UI {

// The price of the next upgrade in its label: the bound localized format filled with the price, or the
// localized `_maxLevel` at the last level. The price is the bound string's argument, so a change of
// language formats it again instead of showing the raw pattern.
class UpgradeCostView final : public Localization::UI::LocalizedStringLabel {
public:
    void UpdateCost();
    void UpdateString(const std::string& value) override;

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "UpgradeCostView"; }

    Engine::Ref<Core::Economics::Upgrader> _upgrator;
    Engine::LocalizedString _maxLevel;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool AtMaximum() const;

    Engine::Connection _upgraded;
};
}  // namespace Korvath::UI
