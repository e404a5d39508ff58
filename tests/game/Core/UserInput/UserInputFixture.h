/*
 * Replays mouse and touch input through the engine's player loop one frame at a time, so a test
 * can check the effect of an event as soon as the call returns. The input helpers queue one event
 * and then run a frame, while Handler creates a MouseHandler whose events end up as text in the
 * journal. SetUp resets the loop and the input before it installs the input, and TearDown resets
 * both again.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/Core/GameObject.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Input/Input.h"
#include "game/Core/UserInput/IInteractable.h"
#include "game/Core/UserInput/MouseHandler.h"
#include "game/Core/UserInput/SimpleClickData.h"

namespace UserInputTest {

// A piece that remembers where it was tapped.
class TappedPiece final : public Engine::Component, public Korvath::UserInput::IInteractable {
public:
    // A dynamic_cast to a reference throws std::bad_cast when the arguments are of another type,
    // so a wrong kind of event cannot be recorded as a tap.
    void Interact(const Korvath::UserInput::EventArgs& args) override {
        taps.push_back(dynamic_cast<const Korvath::UserInput::SimpleClickData&>(args).ClickPosition());
    }
    std::vector<glm::vec3> taps;
};

// A scene with a MouseHandler whose events are written to a journal as "Down 10,0 moving=0".
class UserInputFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PlayerLoop::Reset();
        Engine::Input::Reset();
        Engine::PlayerLoop::UseManualClock();
        Engine::Input::Install();
    }
    void TearDown() override {
        Engine::PlayerLoop::Reset();
        Engine::Input::Reset();
    }

    Korvath::UserInput::MouseHandler& Handler() {
        auto& handler = Engine::GameObject::Create("Mouse").AddComponent<Korvath::UserInput::MouseHandler>();
        auto note = [this, &handler](const char* kind) {
            // The listener keeps only the pointer to kind, which works for the string literals
            // passed below. IsMoving is read when the event fires, not when the listener is added.
            return [this, &handler, kind](glm::vec2 p) {
                journal.push_back(fmt::format("{} {},{} moving={}", kind, p.x, p.y, handler.IsMoving() ? 1 : 0));
            };
        };
        connections += handler.OnMouseDown().Add(note("Down"));
        connections += handler.OnMouseUp().Add(note("Up"));
        connections += handler.OnMouseInterapt().Add(note("Interapt"));
        return handler;
    }
    void Frame() { Engine::PlayerLoop::RunFrames(1); }
    void Press(glm::vec2 p) {
        Engine::Input::QueueMouseButton(0, true, p);
        Frame();
    }
    void Move(glm::vec2 p) {
        Engine::Input::QueueMouseMove(p);
        Frame();
    }
    void Release(glm::vec2 p) {
        Engine::Input::QueueMouseButton(0, false, p);
        Frame();
    }
    void Touch(int finger, Engine::TouchPhase phase, glm::vec2 p) {
        Engine::Input::QueueTouch(finger, phase, p);
        Frame();
    }

    std::vector<std::string> journal;
    Engine::ConnectionList connections;
};
}  // namespace UserInputTest
