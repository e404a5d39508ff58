/*
 * Prepares a scene in which a simulated pointer can dig at a held rock. SetUp extends the dig rig
 * with screen, camera, event system and a fully wired input object, and counts each use of the
 * instrument in strikes. A test usually creates a rock with SoftRock, passes it to HoldForDig, and
 * then sends Tap or its own queued events. Input events take effect when a frame runs, so each
 * queued step is followed by Frame.
 */
#pragma once

#include "engine/Core/PlayerLoop.h"
#include "engine/Input/Input.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"
#include "engine/UI/EventSystem.h"
#include "game/Core/ScoreCalculator/StoneScoreCalculator.h"
#include "game/View/RockInput/SelectedCollectableItemInput.h"
#include "tests/game/Core/Common/DigRig.h"

namespace DigTest {

// The dig rig with what a tap needs: a 540x960 screen, a camera at z = -10 looking at the hand point, an
// event system, the pointer source, the score follower and the dig input, enabled as "StoneSelected" does.
// "SoftStone" has only pieces the brush breaks.
class DigInputCase : public DigRigCase {
protected:
    void SetUp() override {
        // Goes first because the holder, score, box and interaction used below come from the base
        // rig.
        DigRigCase::SetUp();
        Engine::Input::Reset();
        Engine::Input::Install();
        Engine::Screen::SetSize(540, 960);
        // The group is written before the stone that refers to it, and both before
        // LoadFromResources looks the stone up.
        Write("StoneGroups/SoftGroup", R"({"type": "StoneGroupStats", "baseHealth": 1.5,
            "pieceStats": [{"asset": "StonePieceStats/Limestone"}]})");
        Write("StoneStats/SoftStone",
              R"({"type": "StoneStats", "stoneMesh_PREFAB": "Prefabs/Stones/TestStone",
            "groupStats": {"asset": "StoneGroups/SoftGroup"}})");
        softStone = Core::Stone::StoneStats::LoadFromResources("SoftStone");
        ASSERT_NE(softStone, nullptr);

        Engine::GameObject& cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<Engine::Camera>();
        camera->SetMainCamera(true);
        Engine::GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();

        Engine::GameObject& input = Engine::GameObject::Create("Dig input");
        // Switched off while its components are added and connected, so they are enabled together
        // with their references set.
        input.SetActive(false);
        mouse = &input.AddComponent<Korvath::UserInput::MouseHandler>();
        // In pixels: less pointer travel than this between press and release counts as a tap.
        mouse->threshold = 8;
        calculator = Engine::ScriptableObject::CreateInstance<Core::ScoreCalculator::StoneScoreCalculator>();
        calculator->Init(*digScore);
        auto& score = input.AddComponent<Core::ScoreCalculator::StoneScoreCalculatorEvents>();
        score.SetHolder(holder);
        score.SetCalculator(calculator.get());
        dig = &input.AddComponent<View::Rock::SelectedCollectableItemInput>();
        dig->Set(mouse, holder, camera);
        input.SetActive(true);
        // The handler captures this, so TearDown drops the connection before the base rig is taken
        // down.
        connections += box->InstrumentUsed().Add([this](const auto&) { ++strikes; });
    }
    void TearDown() override {
        connections.Clear();
        // The hook is static and would outlast the test, so it is replaced by an empty one.
        Korvath::UserInput::MouseHandler::SetOverUITest({});
        DigRigCase::TearDown();
        Engine::Input::Reset();
    }
    // The fixed seed gives repeated calls the same input. The cast yields null if the creator
    // returns another kind of rock.
    Core::CompleteRock::SedimentaryRock* SoftRock(int seed = 3) {
        return dynamic_cast<Core::CompleteRock::SedimentaryRock*>(Core::CompleteRock::RockCreator::CreateRock(
            Core::Fossil::FossilData::LoadFromResources("Ammonite"), *softStone, 1, interact, "test_a",
            seed));
    }
    // Holds the rock and turns the dig input on, as the "StoneSelected" state does after CurrentSet.
    template <class R>
    R* HoldForDig(R* rock) {
        // The rock is in hand before the input is enabled, and one frame passes before the
        // caller's first tap.
        Hold(rock);
        dig->SetEnabled(true);
        Frame();
        return rock;
    }
    void Frame() { Engine::PlayerLoop::RunFrames(1, 1.0 / 60.0); }
    void Tap(glm::vec2 p) {
        // Moves first, so the pointer is already at p when pressed. Press and release share the
        // point, which keeps the travel at 0, and have a frame each.
        Engine::Input::QueueMouseMove(p);
        Engine::Input::QueueMouseButton(0, true, p);
        Frame();
        Engine::Input::QueueMouseButton(0, false, p);
        Frame();
    }
    // The middle of the 540x960 screen, where the camera looks at the hand point.
    glm::vec2 Centre() const { return {270, 480}; }

    Core::Stone::StoneStats* softStone = nullptr;
    Engine::Camera* camera = nullptr;
    Korvath::UserInput::MouseHandler* mouse = nullptr;
    // Owned here; the score component gets a raw pointer, so this has to live as long as that
    // component uses it.
    std::unique_ptr<Core::ScoreCalculator::StoneScoreCalculator> calculator;
    View::Rock::SelectedCollectableItemInput* dig = nullptr;
    int strikes = 0;
    Engine::ConnectionList connections;
};
}  // namespace DigTest
