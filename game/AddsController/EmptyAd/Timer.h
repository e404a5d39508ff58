#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Task.h"
#include "engine/UI/Text.h"

namespace Korvath::Add {

// The house panel's countdown label: from each enabling it counts _timerTime seconds down on unscaled
// time (so it runs while the game is stopped) and writes the whole seconds left, 4 down to 0 for 5.
class Timer final : public Engine::Component {
public:
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "Korvath.Add.Timer"; }

protected:
    void OnEnable() override;

private:
    Engine::Task CountDown();

    Engine::Ref<Engine::Text> _timerText;
    int _timerTime = 5;
};
}  // namespace Korvath::Add
