#include "game/Core/Icons/RockMimics.h"

#include <utility>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Transform.h"
#include "engine/Data/Reflector.h"
#include "engine/Render/RenderTexture.h"
#include "game/Core/FossilAndStone/MyLayerMasks.h"
#include "game/Core/StoneGeneration/RandomRockData.h"

namespace View::Rock {
namespace {
// Every object of the rock but the picture, with its own layer.
void CollectLayers(Engine::GameObject& object, const Engine::GameObject* skip,
                   std::vector<std::pair<Engine::GameObject*, int>>& out) {
    if (&object == skip) return;
    out.emplace_back(&object, object.GetLayer());
    for (const auto& child : object.Children()) CollectLayers(*child, skip, out);
}
}  // namespace

void RockMimics::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("distance", distance)("width", width)("height", height)("depth", depth)("_spriteRenderer",
                                                                              _spriteRenderer);
}

void RockMimics::Awake() {
    _screenshoter = Core::Stone::ScreenshotTaker::Instance();
    if (_spriteRenderer.Get() == nullptr) {
        // Added at run time to a rock whose template has no picture: make one, with a parent of its own for
        // the idle animations to turn and scale.
        Engine::GameObject& picture = Engine::GameObject::Create("Picture", &GetTransform());
        Engine::GameObject& sprite = Engine::GameObject::Create("Sprite", &picture.GetTransform());
        _spriteRenderer = &sprite.AddComponent<Engine::SpriteRenderer>();
        _madePicture = &picture;
    }
    Engine::SpriteRenderer& renderer = *_spriteRenderer.Get();
    _spriteRendererParent = renderer.GetTransform().GetParent();
    renderer.SetSortingOrder(1);
}

void RockMimics::ShowRock(bool visible) {
    if (Core::CompleteRock::IRock* rock = readyRock.Get())
        rock->SetVisible(visible);
    else if (Core::CompleteRock::NotReadyRock* preview = notReadyRock.Get())
        preview->SetVisible(visible);
}

void RockMimics::TakeScreenshot() {
    Engine::GameObject& self = GetGameObject();
    readyRock = self.GetComponent<Core::CompleteRock::IRock>();
    notReadyRock = self.GetComponent<Core::CompleteRock::NotReadyRock>();
    ShowRock(true);
    Core::Stone::ScreenshotTaker* taker = _screenshoter.Get();
    if (taker == nullptr) taker = (_screenshoter = Core::Stone::ScreenshotTaker::Instance()).Get();
    Engine::SpriteRenderer* renderer = _spriteRenderer.Get();
    if (taker == nullptr || renderer == nullptr) {
        Engine::Log::Error(self.GetName() + ": no screenshot camera; the rock is drawn as itself", this);
        return;
    }

    auto texture =
        std::make_shared<Engine::RenderTexture>(width, height, depth, self.GetName() + " impostor");
    Engine::Transform& transform = GetTransform();
    glm::vec3 position = transform.GetPosition();
    glm::vec3 scale = transform.GetLocalScale();
    Engine::Transform* parent = transform.GetParent();
    transform.SetParent(nullptr, true);
    transform.SetLocalScale(glm::vec3(1.0f));
    // Only the rock itself is on the camera's layer, and only for this render; an earlier picture is
    // left out of it.
    std::vector<std::pair<Engine::GameObject*, int>> layers;
    CollectLayers(self, &renderer->GetGameObject(), layers);
    int screenshotLayer = MyLayerMasks::ScreenshotGameObjectLayer();
    for (auto& [object, layer] : layers) object->SetLayer(screenshotLayer);
    bool rendererEnabled = renderer->IsEnabled();
    renderer->SetEnabled(false);

    std::shared_ptr<Engine::Sprite> sprite =
        taker->Do(texture, {position.x, position.y, position.z - distance}, glm::quat(1, 0, 0, 0),
                  CAMERA_ORTOGRAPHIC_SCALE);

    renderer->SetEnabled(rendererEnabled);
    for (auto& [object, layer] : layers) object->SetLayer(layer);
    transform.SetParent(parent, true);
    transform.SetLocalScale(scale);
    if (sprite == nullptr) {
        Engine::Log::Error(self.GetName() + ": the rock could not be rendered; it is drawn as itself", this);
        return;
    }

    ShowRock(false);
    ReleaseSprite();
    _sprite = std::move(sprite);
    renderer->SetSprite(_sprite);
    // The picture faces the way the render looked, whatever the rock's own turn, and its pivot is its
    // corner: turn it square to the camera and move it so that its centre is on the rock.
    Engine::Transform& rendererTransform = renderer->GetTransform();
    rendererTransform.SetRotation(glm::quat(1, 0, 0, 0));
    _pictureRotation = rendererTransform.GetRotation();
    glm::vec3 rockPosition = transform.GetPosition();
    rendererTransform.SetPosition(rendererTransform.GetPosition() +
                                  (rockPosition - renderer->GetBounds().Center()));
}

void RockMimics::Destroy() {
    if (Core::CompleteRock::IRock* rock = readyRock.Get()) rock->SetVisible(true);
    if (Engine::SpriteRenderer* renderer = _spriteRenderer.Get()) {
        // The turn an idle animation gave the picture passes to the rock. A rock that lies unturned, as
        // the previews do, simply takes the picture's rotation.
        if (_sprite != nullptr) {
            glm::quat turn = renderer->GetTransform().GetRotation() * glm::inverse(_pictureRotation);
            GetTransform().SetRotation(turn * GetTransform().GetRotation());
        }
        Engine::Destroy(renderer->GetGameObject());
    }
    if (Engine::GameObject* picture = _madePicture.Get()) Engine::Destroy(*picture);
    ReleaseSprite();
    Engine::Destroy(this);
}

void RockMimics::ReleaseSprite() {
    if (Engine::SpriteRenderer* renderer = _spriteRenderer.Get();
        renderer != nullptr && renderer->GetSprite() == _sprite)
        renderer->SetSprite(nullptr);
    _sprite.reset();
}

void RockMimics::OnDestroy() {
    ReleaseSprite();
}
}  // namespace View::Rock
