#pragma once

#include <memory>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Core/UserInput/ICursor.h"
#include "game/Core/UserInput/RotateInput.h"

namespace Korvath::UserInput {

// Turns its own object with the cursor while a drag runs: from OnMouseDown to OnMouseUp or OnMouseInterapt.
class CursorRotate final : public Engine::Component {
public:
    // Call before the component wakes; without it the default cursor is used.
    void Init(ICursor& input) { _input = Engine::Ref<ICursor>(&input); }
    void StartRotating(glm::vec2 position);
    void StopRotating(glm::vec2 position);
    bool IsRotating() const { return _rotating; }

    std::string_view TypeName() const override { return "CursorRotate"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Task Rotate(int run);

    Engine::Ref<ICursor> _input;
    std::unique_ptr<RotateInput> _rotateInput;
    // Each start gets a new run number; a routine whose number is stale ends, so a second drag start
    // never leaves an older routine turning the object.
    int _run = 0;
    bool _rotating = false;
    Engine::ConnectionList _connections;
};
}  // namespace Korvath::UserInput
