/*
 * Maps cursor movement to rotation, vertical about x and horizontal about y: a delta of (0.1, 0)
 * at sensitivity 300 gives (0, -30, 0).
 */
#include "game/Core/UserInput/RotateInput.h"

namespace Korvath::UserInput {
void RotateInput::Rotate(Engine::Transform& target) const {
    ICursor* cursor = _cursor.Get();
    if (cursor == nullptr) return;
    glm::vec2 d = cursor->Delta();
    float s = cursor->Sensitivity();
    if (d.x == 0 && d.y == 0) return;
    target.Rotate(glm::vec3(d.y * s, -(d.x * s), 0), Engine::Space::World);
}
}  // namespace Korvath::UserInput
