/*
 * Turns a fossil's stats into the texts of the info panel's labels. Init loads the string table
 * where the label has one and, for the two coloured labels, keeps the editor text as the format.
 * UpdateLabel then looks up or formats the value and writes it over that text through Show. Init
 * has to come before the first UpdateLabel, or the coloured labels would format with an empty
 * string.
 */
#include "game/View/Fossil/FossilStatsLabels.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/Core/Log.h"
#include "engine/Data/Reflector.h"
#include "engine/Platform/LocalizationSettings.h"
#include "engine/Platform/StringFormat.h"

namespace View::Fossil {
namespace {
// Maps a channel from 0-1 to 0-255 and clamps it at both ends: 0.5 gives 127.5, rounded to 128,
// while 1.2 gives 306, cut to 255.
int Channel(float value) {
    float scaled = std::round(value * 255.0f);
    // The negated test also catches NaN, which fails the comparison; converting NaN to int would
    // be undefined.
    if (!(scaled > 0)) return 0;
    return static_cast<int>(std::min(scaled, 255.0f));
}

// The key's text in the table, or the key itself with the warning.
std::string Lookup(Engine::Component& owner, const std::string& table, const std::string& key,
                   const char* warning) {
    if (std::optional<std::string> text = Engine::LocalizationSettings::GetString(table, key)) return *text;
    Engine::Log::Warning(warning, &owner);
    return key;
}

// Asks for the table ahead of the first lookup; a label with no table name set asks for nothing.
void LoadTable(const std::string& table) {
    if (!table.empty()) Engine::LocalizationSettings::GetTable(table);
}
}  // namespace

// Two digits per channel with leading zeros keep the length at six: {1, 0.5, 0, 1} gives "FF8000".
std::string ColorToHex(const Engine::Color& color) {
    return fmt::format("{:02X}{:02X}{:02X}", Channel(color.r), Channel(color.g), Channel(color.b));
}

void FossilStatsLabel::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("label", label);
}

const std::string& FossilStatsLabel::Text() const {
    // The function returns a reference, so the empty result needs an object that outlives the
    // call.
    static const std::string none;
    Engine::Text* text = label.Get();
    return text != nullptr ? text->GetText() : none;
}

void FossilStatsLabel::Show(std::string text) {
    if (Engine::Text* target = label.Get()) target->SetText(std::move(text));
}

std::string FossilStatsLabel::LabelText() const {
    return Text();
}

void CleanedFossilName::Reflect(Engine::Reflector& r) {
    FossilStatsLabel::Reflect(r);
    r("nameLocalizedStringTable", nameLocalizedStringTable);
}

void CleanedFossilName::Init() {
    LoadTable(nameLocalizedStringTable);
}

void CleanedFossilName::UpdateLabel(Core::Fossil::FossilStats& stats) {
    Show(Lookup(*this, nameLocalizedStringTable, stats.ViewName(), "Could not find localization name!"));
}

void CleanedFossilNameWithRarity::Reflect(Engine::Reflector& r) {
    FossilStatsLabel::Reflect(r);
    r("nameLocalizedStringTable", nameLocalizedStringTable);
}

void CleanedFossilNameWithRarity::Init() {
    LoadTable(nameLocalizedStringTable);
    // Only the first call may read the label. After an update it holds a finished name without
    // placeholders, which would then be taken as the format.
    if (_init) return;
    _format = LabelText();
    _init = true;
}

void CleanedFossilNameWithRarity::UpdateLabel(Core::Fossil::FossilStats& stats) {
    std::string name =
        Lookup(*this, nameLocalizedStringTable, stats.ViewName(), "Could not find localization name!");
    Core::Fossil::FossilRarity* rarity = stats.GetFossilRarity();
    // A fossil kind without a rarity gets its name in white, FFFFFF.
    std::string color = ColorToHex(rarity != nullptr ? rarity->Color() : Engine::Color{1, 1, 1, 1});
    Show(Engine::StringFormat::Format(_format, {color, name}));
}

void CleanedFossilRarity::Reflect(Engine::Reflector& r) {
    FossilStatsLabel::Reflect(r);
    r("rarityLocalizedStringTable", rarityLocalizedStringTable);
}

void CleanedFossilRarity::Init() {
    LoadTable(rarityLocalizedStringTable);
    // The same guard as in CleanedFossilNameWithRarity: the format can be read only before the
    // first update overwrites it.
    if (_init) return;
    _format = LabelText();
    _init = true;
}

void CleanedFossilRarity::UpdateLabel(Core::Fossil::FossilStats& stats) {
    Core::Fossil::FossilRarity* rarity = stats.GetFossilRarity();
    if (rarity == nullptr) {
        Engine::Log::Warning("Could not find rarity name!", this);
        // The format is used here too, so the text "None" keeps the label's markup, in white.
        Show(Engine::StringFormat::Format(_format, {ColorToHex({1, 1, 1, 1}), std::string("None")}));
        return;
    }
    std::optional<std::string> caption =
        Engine::LocalizationSettings::GetString(rarityLocalizedStringTable, rarity->GetName());
    if (!caption) {
        Engine::Log::Warning("Could not find rarity name!", this);
        // Lookup is not used because the fallback differs from the bare key: an asset named Rare
        // would show as "Rare (FossilRarity)", still in its own colour.
        caption = rarity->GetName() + " (FossilRarity)";
    }
    Show(Engine::StringFormat::Format(_format, {ColorToHex(rarity->Color()), *caption}));
}

void CleanedFossilDescription::Reflect(Engine::Reflector& r) {
    FossilStatsLabel::Reflect(r);
    r("_descriptionLocalizedStringTable", _descriptionLocalizedStringTable);
}

void CleanedFossilDescription::Init() {
    LoadTable(_descriptionLocalizedStringTable);
}

void CleanedFossilDescription::UpdateLabel(Core::Fossil::FossilStats& stats) {
    Show(Lookup(*this, _descriptionLocalizedStringTable, stats.ViewDescription(),
                "Could not find description!"));
}

void CleanedFossilProfit::Reflect(Engine::Reflector& r) {
    FossilStatsLabel::Reflect(r);
    r("profitLocalizedString", profitLocalizedString);
}

void CleanedFossilProfit::UpdateLabel(Core::Fossil::FossilStats& stats) {
    // Turns the hourly profit into one per minute: 90 an hour gives 1.5. The float divisor keeps
    // the fraction even for a whole hourly value.
    Show(profitLocalizedString.GetLocalizedString({stats.MuseumPofitPerHour() / 60.0f}));
}

void CleanedFossilSellInfo::Reflect(Engine::Reflector& r) {
    FossilStatsLabel::Reflect(r);
    r("profitLocalizedString", profitLocalizedString);
}

void CleanedFossilSellInfo::UpdateLabel(Core::Fossil::FossilStats& stats) {
    Show(profitLocalizedString.GetLocalizedString({stats.SoldCost()}));
}
}  // namespace View::Fossil
