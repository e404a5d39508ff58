#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Render/Camera.h"
#include "engine/Render/RenderTexture.h"
#include "engine/Render/Sprite.h"

namespace Core::Stone {

// The off-screen orthographic camera that item icons are rendered with, made from the template
// "Prefabs/ScreenshotTaker" on first use and gone with its scene. Its camera stays disabled, so it draws
// only when asked.
class ScreenshotTaker : public Engine::Component {
public:
    static constexpr const char* TEMPLATE = "Prefabs/ScreenshotTaker";

    // Null, with an error, when the template cannot be made.
    static ScreenshotTaker* Instance();
    static Engine::Camera* MainCamera();
    float DefaultOrtographicSize();

    // The sprite owns its pixels and goes with its last holder. A size of -1 is the camera's own size.
    std::shared_ptr<Engine::Sprite> Do(const std::shared_ptr<Engine::RenderTexture>& texture,
                                       const glm::vec3& position, const glm::quat& rotation,
                                       float ortographicSize);
    std::shared_ptr<Engine::Sprite> Do(const std::shared_ptr<Engine::RenderTexture>& texture,
                                       float ortographicSize);
    std::shared_ptr<Engine::Sprite> DoUsingMainCamera(const std::shared_ptr<Engine::RenderTexture>& texture);

    Engine::Camera* Camera() const { return _camera.Get(); }
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "ScreenshotTaker"; }

protected:
    void Awake() override;

private:
    void CopyMainCameraProps();

    Engine::Ref<Engine::Camera> _camera;
    float _defaultOrtographicSize = 0;
};
}  // namespace Core::Stone
