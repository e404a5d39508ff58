/*
 * Builds a camera with its cursor and plays mouse drags on them through the input queue. Rig has
 * to come first, since it creates the camera that Follow changes and the cursor that turns queued
 * input into motion. Drag runs the player loop itself, so a test needs no frames of its own around
 * it. OverUI sets a flag that the cursor reads through a callback, and so works before or after
 * Rig.
 */
#pragma once

#include <glm/vec2.hpp>

#include "engine/Core/GameObject.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Input/Input.h"
#include "game/Core/UserInput/MouseHandler.h"
#include "game/View/CameraComponents/CameraMovement.h"
#include "tests/game/Core/UserInput/UserInputFixture.h"
#include "tests/libs/QuovarExtentions/SceneSupport.h"

namespace CameraTest {

// A location camera at (100, 1, -10) on a cursor with the dig's tuning (smoothing 0.2 s, threshold 8 px,
// top speed 30), and drags played at a chosen frame rate.
class CameraRig : public UserInputTest::UserInputFixture {
protected:
    void TearDown() override {
        // The callback captures this fixture but is kept by a static function, so it must be
        // replaced before the fixture is gone.
        Korvath::UserInput::MouseHandler::SetOverUITest({});
        UserInputFixture::TearDown();
    }
    void Rig(float left, float right, bool single, float singleWidth) {
        Korvath::UserInput::MouseHandler::SetOverUITest([this] { return overUI; });
        auto& mouseObject = Engine::GameObject::Create("Mouse");
        cursor = &mouseObject.AddComponent<Korvath::UserInput::MouseHandler>();
        cursor->sensitivity = 0.2f;
        cursor->threshold = 8;
        // Inactive until the fields are filled, so that the camera is first enabled with its
        // cursor and limits set.
        auto& cameraObject = Engine::GameObject::CreateInactive("Camera");
        cameraObject.GetTransform().SetPosition({100, 1, -10});
        camera = &cameraObject.AddComponent<View::CameraComponents::CameraMovement>();
        QuovarTest::SetEditorFields(*camera,
                                    {{"maxLeftWidth", left},
                                     {"maxRightWidth", right},
                                     {"useSingleWidth", single},
                                     {"singleWidth", singleWidth},
                                     {"maxSpeed", 30},
                                     {"cursor", {{"ref", "Mouse"}}}},
                                    {{"Mouse", cursor}});
        cameraObject.SetActive(true);
    }
    void Follow(Engine::GameObject& follower) {
        QuovarTest::SetEditorFields(*camera, {{"moveWithCamera", {{{"ref", "f"}}}}},
                                    {{"f", &follower.GetTransform()}});
    }
    void OverUI(bool over) { overUI = over; }

    // Press at `from`, hold 0.5 s, jump 10 px toward `to` (past the threshold, on a frame of every rate),
    // slide linearly to `to` over `seconds`, hold 0.5 s and release.
    void Drag(int fps, glm::vec2 from, glm::vec2 to, double seconds) {
        double dt = 1.0 / fps;
        // Whole frames: 30 gives 15 and 144 gives 72, both exactly 0.5 s. An odd rate would lose
        // half a frame.
        int hold = fps / 2;
        Engine::Input::QueueMouseButton(0, true, from);
        Engine::PlayerLoop::RunFrames(hold, dt);
        // from and to must differ, or this divides by zero.
        glm::vec2 direction = (to - from) / glm::length(to - from);
        glm::vec2 start = from + direction * 10.0f;
        int frames = static_cast<int>(seconds * fps + 0.5);
        // Both ends are included: k = 0 makes the 10 px jump and k = frames lands exactly on to.
        // One second at 30 frames a second takes 31 steps.
        for (int k = 0; k <= frames; ++k) {
            float t = static_cast<float>(k) / static_cast<float>(frames);
            Engine::Input::QueueMouseMove(start + (to - start) * t);
            Engine::PlayerLoop::RunFrames(1, dt);
        }
        Engine::PlayerLoop::RunFrames(hold, dt);
        Engine::Input::QueueMouseButton(0, false, to);
        Engine::PlayerLoop::RunFrames(1, dt);
    }

    Korvath::UserInput::MouseHandler* cursor = nullptr;
    View::CameraComponents::CameraMovement* camera = nullptr;
    bool overUI = false;
};
}  // namespace CameraTest
