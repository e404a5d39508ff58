#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Button.h"
#include "game/Core/Common/SedimentaryRockListener.h"

namespace DevTools::Rock {

// A developer button that finishes the rock in hand at once. It hides itself when created, so it shows only
// when the developer panel turns it on; while enabled its clicks reach the listener.
class InstantCrushButton final : public Engine::Component {
public:
    void OnClick();
    void Set(Core::Common::SedimentaryRockListener* listener, Engine::Button* button) {
        rockListener = listener;
        this->button = button;
    }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "InstantCrushButton"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _click.Disconnect(); }

private:
    Engine::Ref<Core::Common::SedimentaryRockListener> rockListener;
    Engine::Ref<Engine::Button> button;
    Engine::Connection _click;
};
}  // namespace DevTools::Rock
