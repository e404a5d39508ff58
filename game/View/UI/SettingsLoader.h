#pragma once

#include "engine/Core/Component.h"

namespace Korvath::UI {

// A marker component the settings screen carries; it has no fields or behaviour.
class SettingsLoader final : public Engine::Component {
public:
    std::string_view TypeName() const override { return "SettingsLoader"; }
};
}  // namespace Korvath::UI
