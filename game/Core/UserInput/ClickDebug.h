#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Core/UserInput/ClickHandler.h"

// Writes every click of its ClickHandler to the engine log, for checking a scene's click wiring.
class ClickDebug final : public Engine::Component {
public:
    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "ClickDebug"; }

    Engine::Ref<Korvath::UserInput::ClickHandler> clickHandler;

protected:
    void Awake() override;

private:
    void OnClick(Engine::Object* sender, const Korvath::UserInput::EventArgs* args);
    Engine::Connection _subscription;
};
