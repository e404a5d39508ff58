#pragma once

#include <glm/vec3.hpp>

#include "game/Core/UserInput/EventArgs.h"

namespace Korvath::UserInput {

// A tap resolved to the world point where its ray hit the piece.
class SimpleClickData final : public EventArgs {
public:
    explicit SimpleClickData(const glm::vec3& clickPosition) : _clickPosition(clickPosition) {}
    const glm::vec3& ClickPosition() const { return _clickPosition; }

private:
    glm::vec3 _clickPosition;
};
}  // namespace Korvath::UserInput
