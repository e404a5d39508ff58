#pragma once

#include <string>

#include "engine/Core/Component.h"

namespace Korvath::Localization {

// Base of views that look keys up in one string table of the current locale. The table is loaded when
// the component wakes; lookups always read the current locale's texts, so they follow a locale change.
class LocalizedTable : public Engine::Component {
public:
    // The text of the key; a missing key (or no table set) logs "Could not find key! <key>" and gives the key.
    std::string GetString(const std::string& key) const;

    const std::string& TableName() const { return _localizedStringTable; }
    void SetTable(std::string table) { _localizedStringTable = std::move(table); }

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "LocalizedTable"; }

protected:
    // Subclasses that extend it call this first.
    void Awake() override;

private:
    std::string _localizedStringTable;
};
}  // namespace Korvath::Localization
