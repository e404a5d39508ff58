/*
 * Makes a sprite of the rock by borrowing the shared screenshot camera. The rock is taken off its
 * parent, set to unit scale, moved with its children to the screenshot layer and switched on;
 * after the render everything is put back. The old values are read before the first change, so the
 * undoing can rely on them.
 */
#include "game/Core/Icons/RockIconMaker.h"

#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "game/Core/FossilAndStone/MyLayerMasks.h"

namespace Core::CompleteRock {
namespace {
void CollectLayers(Engine::GameObject& object, std::vector<std::pair<Engine::GameObject*, int>>& out) {
    out.emplace_back(&object, object.GetLayer());
    for (const auto& child : object.Children()) CollectLayers(*child, out);
}
}  // namespace

void RockIconMaker::Awake() {
    Stone::ScreenshotTaker::Instance();
}

std::shared_ptr<Engine::Sprite> RockIconMaker::GetScreenshot() const {
    Stone::ScreenshotTaker* taker = Stone::ScreenshotTaker::Instance();
    if (taker == nullptr) return nullptr;
    Engine::GameObject& rock = GetGameObject();
    Engine::Transform& transform = rock.GetTransform();
    // The object's own flag, not its state in the hierarchy: a rock under an inactive holder must come
    // back switched on, as it was.
    bool wasActive = rock.ActiveSelf();
    Engine::Transform* parent = transform.GetParent();
    glm::vec3 scale = transform.GetLocalScale();
    transform.SetParent(nullptr, true);
    // Without a parent the local scale is the world scale, so a holder's scaling does not change
    // the rock's size in the picture.
    transform.SetLocalScale(glm::vec3(1.0f));

    std::vector<std::pair<Engine::GameObject*, int>> layers;
    CollectLayers(rock, layers);
    int screenshotLayer = MyLayerMasks::ScreenshotGameObjectLayer();
    for (auto& [object, layer] : layers) object->SetLayer(screenshotLayer);
    rock.SetActive(true);

    auto texture = std::make_shared<Engine::RenderTexture>(524, 524, 24);
    glm::vec3 position = transform.GetPosition();
    // The camera stands back along z: a rock at z = 0 is seen from z = -150.
    auto sprite = taker->Do(texture, {position.x, position.y, position.z - DISTANCE}, glm::quat(1, 0, 0, 0),
                            ortographicSize);

    for (auto& [object, layer] : layers) object->SetLayer(layer);
    transform.SetParent(parent, true);
    // The scale was read under the parent, so it is set only once the parent is back.
    transform.SetLocalScale(scale);
    rock.SetActive(wasActive);
    return sprite;
}
}  // namespace Core::CompleteRock
