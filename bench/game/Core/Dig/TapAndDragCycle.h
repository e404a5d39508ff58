#pragma once

#include <glm/vec2.hpp>

#include "engine/Input/Input.h"

namespace DigBench {

// The input of one frame of the benches' eight-frame cycle over the rock in hand at the centre: a tap (press,
// release: a strike), then a press dragged right over four frames and released 40 pixels on.
inline void QueueTapAndDrag(int frame, glm::vec2 centre) {
    switch (frame % 8) {
        case 0:
        case 2:
            Engine::Input::QueueMouseButton(0, true, centre);
            break;
        case 1:
            Engine::Input::QueueMouseButton(0, false, centre);
            break;
        case 7:
            Engine::Input::QueueMouseButton(0, false, centre + glm::vec2(40, 0));
            break;
        default:
            Engine::Input::QueueMouseMove(centre + glm::vec2(8.0f * static_cast<float>(frame % 8 + 1), 0));
    }
}
}  // namespace DigBench
