#pragma once

#include "engine/Core/Object.h"
#include "game/Core/UserInput/ICursor.h"

namespace Korvath::UserInput {

// The cursor of a scene without a MouseHandler: it keeps subscriptions and never raises anything.
// An Object so that users can hold it by Ref like any other cursor; DefaultInput owns it.
class NullCursor final : public Engine::Object, public ICursor {
public:
    NullCursor() : Object("NullCursor") {}
    Engine::Event<glm::vec2>& OnMouseDown() override { return _onMouseDown; }
    Engine::Event<glm::vec2>& OnMouseUp() override { return _onMouseUp; }
    Engine::Event<glm::vec2>& OnMouseInterapt() override { return _onMouseInterapt; }
    glm::vec2 Delta() const override { return _delta; }
    glm::vec2 Position() const override { return glm::vec2(0); }
    float Sensitivity() const override { return 0; }
    bool IsMoving() const override { return false; }

private:
    Engine::Event<glm::vec2> _onMouseDown;
    Engine::Event<glm::vec2> _onMouseUp;
    Engine::Event<glm::vec2> _onMouseInterapt;
    glm::vec2 _delta{0};
};
}  // namespace Korvath::UserInput
