#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/EditorEvent.h"
#include "engine/Core/Task.h"

namespace Korvath::Add {

// Raises Invoked a fixed real time after each enabling, whatever the time scale. Disabling cancels the
// wait, so a panel reopened early starts again from zero.
class AwakeDelay final : public Engine::Component {
public:
    static constexpr int MILISECONDS_IN_SECOND = 1000;

    Engine::EditorEvent<>& Invoked() { return _invoked; }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "AwakeDelay"; }

protected:
    void OnEnable() override;

private:
    Engine::Task Wait();

    Engine::EditorEvent<> _invoked;
    float _delay = 5;
};
}  // namespace Korvath::Add
