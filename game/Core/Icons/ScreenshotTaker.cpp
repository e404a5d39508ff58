/*
 * Renders icons through one shared camera, which Instance makes from its template when there is
 * none and finds again by a Ref. A capture places the camera, sets its orthographic size, renders
 * into the caller's texture and restores the size. The placement is not restored, so each caller
 * either gives a position and rotation or copies the main camera's.
 */
#include "game/Core/Icons/ScreenshotTaker.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Transform.h"
#include "engine/Data/Reflector.h"
#include "engine/Data/SceneFile.h"
#include "game/Tools/Camera/CameraTools.h"

namespace Core::Stone {
namespace {
// The Ref reads null once the taker is gone, and Instance then makes a new one.
Engine::Ref<ScreenshotTaker>& TheTaker() {
    static Engine::Ref<ScreenshotTaker> taker;
    return taker;
}
Engine::Ref<Engine::Camera>& TheMainCamera() {
    static Engine::Ref<Engine::Camera> camera;
    return camera;
}
}  // namespace

void ScreenshotTaker::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_camera", _camera);
}

void ScreenshotTaker::Awake() {
    if (Engine::Camera* camera = _camera.Get()) camera->SetEnabled(false);
}

ScreenshotTaker* ScreenshotTaker::Instance() {
    if (ScreenshotTaker* taker = TheTaker().Get()) return taker;
    Engine::GameObject* made = Engine::Templates::Instantiate(TEMPLATE);
    ScreenshotTaker* taker = made != nullptr ? made->GetComponent<ScreenshotTaker>() : nullptr;
    if (taker == nullptr || taker->Camera() == nullptr) {
        Engine::Log::Error(std::string("The template ") + TEMPLATE + " makes no screenshot camera");
        // What the template did make is removed and nothing is remembered, so the next call tries
        // again.
        if (made != nullptr) Engine::Destroy(*made);
        return nullptr;
    }
    TheTaker() = taker;
    return taker;
}

Engine::Camera* ScreenshotTaker::MainCamera() {
    // Looked up again only when the remembered camera is gone.
    if (TheMainCamera().Get() == nullptr) TheMainCamera() = Engine::Camera::Main();
    return TheMainCamera().Get();
}

float ScreenshotTaker::DefaultOrtographicSize() {
    // Zero means not read yet. Do asks for this before it first changes the size, so the value
    // kept is the template's.
    if (_defaultOrtographicSize == 0 && _camera.Get() != nullptr)
        _defaultOrtographicSize = _camera.Get()->GetOrthographicSize();
    return _defaultOrtographicSize;
}

std::shared_ptr<Engine::Sprite> ScreenshotTaker::Do(const std::shared_ptr<Engine::RenderTexture>& texture,
                                                    const glm::vec3& position, const glm::quat& rotation,
                                                    float ortographicSize) {
    GetTransform().SetRotation(rotation);
    GetTransform().SetPosition(position);
    return Do(texture, ortographicSize);
}

std::shared_ptr<Engine::Sprite> ScreenshotTaker::Do(const std::shared_ptr<Engine::RenderTexture>& texture,
                                                    float ortographicSize) {
    Engine::Camera* camera = _camera.Get();
    if (camera == nullptr || texture == nullptr) return nullptr;
    float defaultSize = DefaultOrtographicSize();
    // A size of 0.7 applies to this capture only, while -1 picks the default; either way the
    // default is set again below.
    camera->SetOrthographicSize(ortographicSize == -1 ? defaultSize : ortographicSize);
    auto sprite =
        QuovarExtentions::CameraTools::CaptureScreen(*camera, texture, texture->Width(), texture->Height());
    // The sprite has its own pixels by now, so the texture's storage can go.
    texture->Release();
    camera->SetOrthographicSize(defaultSize);
    return sprite;
}

void ScreenshotTaker::CopyMainCameraProps() {
    // With no main camera the taker stays where it was.
    if (Engine::Camera* main = MainCamera()) {
        GetTransform().SetRotation(main->GetTransform().GetRotation());
        GetTransform().SetPosition(main->GetTransform().GetPosition());
    }
}

std::shared_ptr<Engine::Sprite> ScreenshotTaker::DoUsingMainCamera(
    const std::shared_ptr<Engine::RenderTexture>& texture) {
    CopyMainCameraProps();
    return Do(texture, -1);
}
}  // namespace Core::Stone
