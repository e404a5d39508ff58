/*
 * Tests the two scene parts that 3D clicks rely on and logs an error for each one missing, then a
 * closing one.
 */
#include "game/Core/UserInput/ClickSceneCheck.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Render/Camera.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/PhysicsRaycaster.h"

namespace Korvath::UserInput {
bool CheckClickScene(const Engine::Object* context) {
    Engine::Camera* camera = Engine::Camera::Main();
    // Without a main camera this is false as well, so that case logs the same error as a camera
    // lacking the raycaster.
    bool raycaster = camera != nullptr && camera->GetComponent<Engine::PhysicsRaycaster>() != nullptr;
    bool eventSystem = Engine::EventSystem::Current() != nullptr;
    if (raycaster && eventSystem) return true;
    if (!raycaster) Engine::Log::Error("Camera doesn't have Physics ray caster!", context);
    if (!eventSystem) Engine::Log::Error("The scene doesn't have event system!", context);
    // A failed check therefore logs two errors, or three when both parts are missing.
    Engine::Log::Error("Objects that have ClickHandler, can't be used!", context);
    return false;
}
}  // namespace Korvath::UserInput
