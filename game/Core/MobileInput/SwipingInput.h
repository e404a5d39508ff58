#pragma once

#include <glm/vec2.hpp>

#include "engine/Core/Component.h"
#include "engine/Core/EditorEvent.h"

namespace Korvath::MobileInput {

// A continuous one-finger drag: Started at the first touch, Swiping(delta) each frame exactly one touch is
// down (zero in the first), Ended once every finger is up.
class SwipingInput final : public Engine::Component {
public:
    Engine::EditorEvent<glm::vec2>& Swiping() { return _swiping; }
    Engine::EditorEvent<>& Started() { return _started; }
    Engine::EditorEvent<>& Ended() { return _ended; }

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "SwipingInput"; }

protected:
    void Update() override;

private:
    Engine::EditorEvent<glm::vec2> _swiping;
    Engine::EditorEvent<> _started;
    Engine::EditorEvent<> _ended;
    glm::vec2 _delta{0};
    bool _isStarted = false;
    glm::vec2 _currentPosition{0};
};
}  // namespace Korvath::MobileInput
