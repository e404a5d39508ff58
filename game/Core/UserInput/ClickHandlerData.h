#pragma once

#include <glm/vec3.hpp>

#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "game/Core/UserInput/EventArgs.h"
#include "game/Core/UserInput/InputButton.h"

namespace Korvath::UserInput {

// One click on a 3D object: where the press ray hit, the object carrying the click source, the object the
// ray hit (the source's object or a child of it) and the button.
class ClickHandlerData final : public EventArgs {
public:
    ClickHandlerData(const glm::vec3& clickPosition, Engine::Ref<Engine::GameObject> target,
                     Engine::Ref<Engine::GameObject> clickedObject, InputButton button)
        : ClickPosition(clickPosition), Target(target), ClickedObject(clickedObject), Button(button) {}

    glm::vec3 ClickPosition;
    Engine::Ref<Engine::GameObject> Target;
    Engine::Ref<Engine::GameObject> ClickedObject;
    InputButton Button;
};
}  // namespace Korvath::UserInput
