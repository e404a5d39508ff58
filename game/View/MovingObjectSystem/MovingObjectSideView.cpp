/*
 * Passes each direction change of a moving object on to the view root's scale, subscribed only
 * between enabling and disabling.
 */
#include "game/View/MovingObjectSystem/MovingObjectSideView.h"

#include "engine/Data/Reflector.h"

namespace View::MovingObjectSystem {
void MovingObjectSideView::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_movingObject", _movingObject)("_viewRoot", _viewRoot);
}

void MovingObjectSideView::OnEnable() {
    if (auto* mover = _movingObject.Get())
        mover->DirectionChanged().Add(this, &MovingObjectSideView::DirectionChanged);
}

void MovingObjectSideView::OnDisable() {
    if (auto* mover = _movingObject.Get())
        mover->DirectionChanged().Remove(this, &MovingObjectSideView::DirectionChanged);
}

void MovingObjectSideView::DirectionChanged(float value) {
    // The value is used as it comes: -1 mirrors the picture, 0 would flatten it and 2 would also
    // stretch it.
    if (Engine::Transform* root = _viewRoot.Get()) root->SetLocalScale(glm::vec3(value, 1, 1));
}
}  // namespace View::MovingObjectSystem
