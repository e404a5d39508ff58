#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/EditorEvent.h"

namespace Korvath::UI {

// One page of a tab set, its siblings being the other pages: Enable leaves only this one active, then
// raises Enabled.
class Tab final : public Engine::Component {
public:
    void Enable();
    Engine::EditorEvent<>& Enabled() { return _enabled; }

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "Tab"; }

private:
    Engine::EditorEvent<> _enabled;
};
}  // namespace Korvath::UI
