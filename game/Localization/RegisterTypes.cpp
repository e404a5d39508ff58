/*
 * Enters the label bases under the names that data files use, along with the UpdateString methods
 * that can be reached by name.
 */
#include "game/Localization/RegisterTypes.h"

#include "engine/Data/TypeRegistry.h"
#include "game/Localization/LocalizedTable.h"
#include "game/Localization/UI/LocalizedButtonLabel.h"
#include "game/Localization/UI/LocalizedStringLabel.h"
#include "game/Localization/UI/LocalizedTableLabel.h"

namespace Korvath::Localization {
void RegisterTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Component<LocalizedTable>("LocalizedTable");
    TypeRegistry::Component<UI::LocalizedTableLabel>("LocalizedTableLabel");
    // UpdateString is virtual, so a call through this base-class pointer still runs the override
    // of a subclass registered elsewhere.
    TypeRegistry::Component<UI::LocalizedStringLabel>("LocalizedStringLabel")
        .Method("UpdateString", &UI::LocalizedStringLabel::UpdateString);
    // Abstract: it only carries the method for its subclasses.
    TypeRegistry::Component<UI::LocalizedButtonLabel>("LocalizedButtonLabel")
        .Method("UpdateString", &UI::LocalizedButtonLabel::UpdateString);
}
}  // namespace Korvath::Localization
