#pragma once

#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Input/Input.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/PhysicsRaycaster.h"
#include "game/Core/UserInput/ClickHandler.h"
#include "game/Core/UserInput/SimpleWorldClickHandler.h"
#include "tests/game/Core/UserInput/UserInputFixture.h"

namespace UserInputTest {

// A 540x960 screen, a main camera at z = -10 looking along +z with a PhysicsRaycaster, and an event
// system: what a scene needs for clicks on 3D objects. Frames step by the given seconds.
class ClickFixture : public UserInputFixture {
protected:
    void SetUp() override {
        UserInputFixture::SetUp();
        Engine::Screen::SetSize(540, 960);
        Korvath::UserInput::ClickHandler::ResetSceneCheck();
        Korvath::UserInput::SimpleWorldClickHandler::ResetSceneCheck();
    }
    void Scene(bool withRaycaster = true, bool withEventSystem = true) {
        Engine::GameObject& cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        cameraObject.AddComponent<Engine::Camera>().SetMainCamera(true);
        if (withRaycaster) cameraObject.AddComponent<Engine::PhysicsRaycaster>();
        if (withEventSystem) Engine::GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
    }
    // A 2x2x2 box collider centred at the position.
    Engine::GameObject& Piece(const std::string& name, glm::vec3 position, Engine::GameObject* parent = nullptr) {
        Engine::GameObject& go = Engine::GameObject::Create(name, parent ? &parent->GetTransform() : nullptr);
        go.GetTransform().SetPosition(position);
        go.AddComponent<Engine::BoxCollider>().SetSize({2, 2, 2});
        return go;
    }
    void Step(double seconds = 1.0 / 60.0) { Engine::PlayerLoop::RunFrames(1, seconds); }
    void Down(glm::vec2 p, double seconds = 1.0 / 60.0) {
        Engine::Input::QueueMouseButton(0, true, p);
        Step(seconds);
    }
    void Up(glm::vec2 p, double seconds = 1.0 / 60.0) {
        Engine::Input::QueueMouseButton(0, false, p);
        Step(seconds);
    }
    glm::vec2 Centre() const { return {270, 480}; }
};
}  // namespace UserInputTest
