#pragma once

#include <memory>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/Core/CompleteRock/ICollectableItem.h"
#include "game/Core/Icons/IRockPicture.h"
#include "game/Core/Icons/ScreenshotTaker.h"

namespace Core::CompleteRock {
class NotReadyRock;
}

namespace View::Rock {

// A lying rock drawn as a flat picture: the rock is rendered once by the off-screen camera, its meshes are
// hidden and the picture stands in their place until the rock is picked. The rock is on the layer
// "Screenshot" only while it is rendered, so a picked rock shows in every camera that showed it before.
// The picture is 524 px at 100 px per unit over one unit of rock, so at the preview's scale of 0.5 it is
// about 2.6 units wide. The impostor owns the picture and frees it when it goes. Without GL (the null back
// end) the picture is blank but of the same size, so picking, layout and the idle animations work the same.
class RockMimics final : public Engine::Component, public IRockPicture {
public:
    static constexpr float CAMERA_ORTOGRAPHIC_SCALE = 0.5f;

    // Renders the rock and shows the picture instead. Without the screenshot camera the rock stays drawn
    // as itself (logged).
    void TakeScreenshot();
    // Shows the rock again with the turn the picture had, and removes the picture and this component.
    void Destroy();

    Engine::Transform* SpriteRendererParent() const override { return _spriteRendererParent.Get(); }
    Engine::SpriteRenderer* SpriteRenderer() const { return _spriteRenderer.Get(); }
    const std::shared_ptr<Engine::Sprite>& Sprite() const { return _sprite; }
    bool IsShown() const { return _sprite != nullptr; }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "RockMimics"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowRock(bool visible);
    void ReleaseSprite();

    float distance = 60;
    int width = 524;
    int height = 524;
    int depth = 32;
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    Engine::Ref<Core::Stone::ScreenshotTaker> _screenshoter;
    Engine::Ref<Core::CompleteRock::IRock> readyRock;
    Engine::Ref<Core::CompleteRock::NotReadyRock> notReadyRock;
    Engine::Ref<Engine::Transform> _spriteRendererParent;
    // The picture object this component made because the rock's template had none; removed with it.
    Engine::Ref<Engine::GameObject> _madePicture;
    std::shared_ptr<Engine::Sprite> _sprite;
    // The picture's world rotation as it was laid.
    glm::quat _pictureRotation{1, 0, 0, 0};
};
}  // namespace View::Rock
