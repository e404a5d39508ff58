#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/EditorEvent.h"

namespace Core::UserInput {

// A two-finger pinch: Started when exactly two touches are down, Updated with the change of their distance
// each frame (0 in the first), Canceled when the count changes.
class PinchInput final : public Engine::Component {
public:
    Engine::EditorEvent<>& Started() { return _started; }
    Engine::EditorEvent<float>& Updated() { return _updated; }
    Engine::EditorEvent<>& Canceled() { return _canceled; }

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "PinchInput"; }

protected:
    void Update() override;

private:
    Engine::EditorEvent<> _started;
    Engine::EditorEvent<float> _updated;
    Engine::EditorEvent<> _canceled;
    bool _isStarted = false;
    float _delta = 0;
    float _oldDistance = 0;
};
}  // namespace Core::UserInput
