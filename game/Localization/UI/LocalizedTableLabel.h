#pragma once

#include "engine/Core/Ref.h"
#include "engine/Data/Reflector.h"
#include "engine/UI/Text.h"
#include "game/Localization/LocalizedTable.h"

namespace Korvath::Localization::UI {

// A LocalizedTable with a text label that subclasses fill from the table.
class LocalizedTableLabel : public LocalizedTable {
public:
    void Reflect(Engine::Reflector& reflector) override {
        LocalizedTable::Reflect(reflector);
        reflector("label", label);
    }
    std::string_view TypeName() const override { return "LocalizedTableLabel"; }

    Engine::Ref<Engine::Text> label;
};
}  // namespace Korvath::Localization::UI
