#pragma once

#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Input/Input.h"
#include "engine/Render/Screen.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Image.h"
#include "tests/engine/Core/CoreFixture.h"

namespace EngineTest {

// A 540x960 screen with one canvas (reference 1080x1920, so 0.5 screen pixels per canvas unit) and an
// event system; pointers are driven through Input's queue, as SDL and scripts drive them.
class UiTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Engine::Input::Reset();
        Engine::Screen::SetSize(540, 960);
        canvasObject = &Engine::GameObject::Create("Canvas");
        canvas = &canvasObject->AddComponent<Engine::Canvas>();
        eventSystem = &Engine::GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
    }
    void TearDown() override {
        CoreTest::TearDown();
        Engine::Input::Reset();
    }

    // A child rect of the parent (the canvas by default): anchors at the parent's lower-left corner,
    // pivot lower-left, position and size in canvas units.
    Engine::RectTransform& Rect(const std::string& name, glm::vec2 position, glm::vec2 size,
                                Engine::GameObject* parent = nullptr) {
        auto& go = Engine::GameObject::Create(name, &(parent ? *parent : *canvasObject).GetTransform());
        auto& rt = Engine::RectTransform::Ensure(go);
        rt.SetPivot({0, 0});
        rt.Set({0, 0}, {0, 0}, position, size);
        return rt;
    }
    Engine::Image& ImageAt(const std::string& name, glm::vec2 position, glm::vec2 size,
                           Engine::GameObject* parent = nullptr) {
        return Rect(name, position, size, parent).GetGameObject().AddComponent<Engine::Image>();
    }

    void Press(glm::vec2 screen) { Engine::Input::QueueMouseButton(0, true, screen); }
    void Move(glm::vec2 screen) { Engine::Input::QueueMouseMove(screen); }
    void Release(glm::vec2 screen) { Engine::Input::QueueMouseButton(0, false, screen); }
    void Tap(glm::vec2 screen) {
        Press(screen);
        Release(screen);
        Frame();
        Frame();
    }

    Engine::GameObject* canvasObject = nullptr;
    Engine::Canvas* canvas = nullptr;
    Engine::EventSystem* eventSystem = nullptr;
};
}  // namespace EngineTest
