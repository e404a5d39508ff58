#pragma once

#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Platform/LocalizedString.h"
#include "engine/Render/Color.h"
#include "engine/UI/Text.h"
#include "game/View/Fossil/IFossilStatsLabel.h"

namespace View::Fossil {

// The six labels of the fossil info panel. Texts come from string tables of the current locale, looked
// up at each update, so they follow a locale change; a missing entry shows the raw key with a warning.
// Numbers are written in the invariant culture.

// "RRGGBB" of a colour, each channel rounded to 0-255; alpha left out.
std::string ColorToHex(const Engine::Color& color);

class FossilStatsLabel : public Engine::Component, public IFossilStatsLabel {
public:
    void Init() override {}
    void Reflect(Engine::Reflector& r) override;
    const std::string& Text() const;

protected:
    void Show(std::string text);
    // The editor text of the label, taken once as the format of the coloured labels.
    std::string LabelText() const;

    Engine::Ref<Engine::Text> label;
};

class CleanedFossilName final : public FossilStatsLabel {
public:
    void Init() override;
    void UpdateLabel(Core::Fossil::FossilStats& stats) override;
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "CleanedFossilName"; }

private:
    std::string nameLocalizedStringTable;
};

// The name in the rarity's colour: the label's own text is the format, {0} the colour, {1} the name.
class CleanedFossilNameWithRarity final : public FossilStatsLabel {
public:
    void Init() override;
    void UpdateLabel(Core::Fossil::FossilStats& stats) override;
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "CleanedFossilNameWithRarity"; }

private:
    std::string nameLocalizedStringTable;
    std::string _format;
    bool _init = false;
};

// The rarity's caption in its colour: the label's own text is the format, {0} the colour, {1} the caption
// (the rarity asset's name is its key).
class CleanedFossilRarity final : public FossilStatsLabel {
public:
    void Init() override;
    void UpdateLabel(Core::Fossil::FossilStats& stats) override;
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "CleanedFossilRarity"; }

private:
    std::string rarityLocalizedStringTable;
    std::string _format;
    bool _init = false;
};

class CleanedFossilDescription final : public FossilStatsLabel {
public:
    void Init() override;
    void UpdateLabel(Core::Fossil::FossilStats& stats) override;
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "CleanedFossilDescription"; }

private:
    std::string _descriptionLocalizedStringTable;
};

// The museum profit per minute ({0} of the localized string).
class CleanedFossilProfit final : public FossilStatsLabel {
public:
    void UpdateLabel(Core::Fossil::FossilStats& stats) override;
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "CleanedFossilProfit"; }

private:
    Engine::LocalizedString profitLocalizedString;
};

// The sell price ({0} of the localized string, which holds the sell caption).
class CleanedFossilSellInfo final : public FossilStatsLabel {
public:
    void UpdateLabel(Core::Fossil::FossilStats& stats) override;
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "CleanedFossilSellInfo"; }

private:
    Engine::LocalizedString profitLocalizedString;
};
}  // namespace View::Fossil
