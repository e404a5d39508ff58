/*
 * Lays out a UI rect and the rects above it before its position is read, set or animated, so that
 * each of these starts from the place its anchors give it.
 */
#include "game/View/CommonUI/UiPlacement.h"

#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/UI/RectTransform.h"

namespace View::Common::UI {
void UiPlacement::Place(Engine::Transform& transform) {
    // Top down, and only rects inside another rect: a canvas root places itself.
    std::vector<Engine::RectTransform*> chain;
    for (Engine::Transform* at = &transform; at != nullptr; at = at->GetParent()) {
        Engine::Transform* parent = at->GetParent();
        auto* rect = at->GetGameObject().GetComponent<Engine::RectTransform>();
        if (rect == nullptr || parent == nullptr ||
            !parent->GetGameObject().GetComponent<Engine::RectTransform>())
            break;
        chain.push_back(rect);
    }
    // The chain was gathered from the object upwards, so it is walked backwards. For a button in a
    // row in a canvas root, the row is laid out first and then the button, whose parent rect
    // depends on the row.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->ApplyLayout((*it)->ParentRect());
}

glm::vec3 UiPlacement::Position(Engine::Transform& transform) {
    Place(transform);
    return transform.GetPosition();
}

void UiPlacement::SetPosition(Engine::Transform& transform, glm::vec3 world) {
    Place(transform);
    transform.SetPosition(world);
}

Engine::Tween UiPlacement::Move(Engine::Transform& transform, glm::vec3 world, float duration) {
    Place(transform);
    return Engine::Tween::Move(transform, world, duration);
}

Engine::Tween UiPlacement::LocalMove(Engine::Transform& transform, glm::vec3 local, float duration) {
    Place(transform);
    return Engine::Tween::LocalMove(transform, local, duration);
}
}  // namespace View::Common::UI
