/*
 * Sends queued mouse input through frames of the player loop and checks what the click sources
 * report. A press is resolved by the ray caster to a collider and handed on by the event system;
 * ClickHandler answers at a short, still release, while the other two sources answer at the press.
 * Listen records the reports of a source in clicks, in the order they are raised. The check for a
 * ray caster and event system is remembered statically, so the fixture resets it before each test.
 * The last tests cover the debug log and loading from a scene file.
 */
#include "game/Core/UserInput/ClickHandler.h"

#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Data/SceneFile.h"
#include "engine/Physics/PhysicsTypes.h"
#include "game/Core/RegisterTypes.h"
#include "game/Core/UserInput/ClickDebug.h"
#include "game/Core/UserInput/ClickHandlerData.h"
#include "game/Core/UserInput/IInteractable.h"
#include "game/Core/UserInput/NullInputSend.h"
#include "game/Core/UserInput/SimpleClickData.h"
#include "game/Core/UserInput/SimpleWorldClickHandler.h"
#include "game/Core/UserInput/TouchInputReceive.h"
#include "tests/game/Core/UserInput/ClickFixture.h"

using namespace Korvath::UserInput;
using UserInputTest::TappedPiece;

namespace {
// One click as a source reported it.
struct Click {
    // The object pointers are plain addresses for comparison and may be used no longer than the
    // objects live.
    Engine::Object* sender;
    bool hasData;
    glm::vec3 position{0};
    Engine::GameObject* target = nullptr;
    Engine::GameObject* clicked = nullptr;
};

class ClickHandlerTest : public UserInputTest::ClickFixture {
protected:
    void Listen(IInputSend& source) {
        connections += source.InputReceived().Add([this](Engine::Object* sender, const EventArgs* args) {
            Click click{sender, args != nullptr};
            // A source may report without data. The cast of a null pointer gives null again, so
            // such a click keeps its zero position and null objects, and hasData tells the two
            // apart.
            if (auto* data = dynamic_cast<const ClickHandlerData*>(args)) {
                click.position = data->ClickPosition;
                click.target = data->Target.Get();
                click.clicked = data->ClickedObject.Get();
            }
            clicks.push_back(click);
        });
    }
    std::vector<Click> clicks;
};
}  // namespace

// The tap road through the event system: the physics ray caster resolves the press to the piece's
// collider, the click handler turns the short press into a click, and the piece's Interact gets the world
// point of the press.
TEST_F(ClickHandlerTest, TapOnAPieceReachesItsInteractWithTheWorldPoint) {
    Scene();
    // The handler sits on the parent and the collider on the child. That way the test can tell
    // Target, the object with the handler, from ClickedObject, the one that was hit.
    Engine::GameObject& rock = Engine::GameObject::Create("Rock");
    Engine::GameObject& piece = Piece("Piece", {0, 0, 0}, &rock);
    auto& handler = rock.AddComponent<ClickHandler>();
    auto& target = piece.AddComponent<TappedPiece>();
    Listen(handler);
    connections += handler.InputReceived().Add([&target](Engine::Object*, const EventArgs* args) {
        target.Interact(SimpleClickData(dynamic_cast<const ClickHandlerData&>(*args).ClickPosition));
    });

    Down(Centre());
    Up(Centre());
    ASSERT_EQ(target.taps.size(), 1u);
    EXPECT_NEAR(target.taps[0].x, 0, 1e-4f);
    EXPECT_NEAR(target.taps[0].y, 0, 1e-4f);
    // The camera looks along +z from z = -10 and the box is 2 deep around the origin, so the ray
    // meets its near face at z = -1.
    EXPECT_NEAR(target.taps[0].z, -1, 1e-4f);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].sender, &handler);
    EXPECT_EQ(clicks[0].target, &rock);
    EXPECT_EQ(clicks[0].clicked, &piece);

    // A tap beside the piece hits nothing and clicks nothing.
    Down({20, 20});
    Up({20, 20});
    EXPECT_EQ(target.taps.size(), 1u);
}

TEST_F(ClickHandlerTest, ShortStillPressWhileTheGameRunsIsAClick) {
    struct Case {
        const char* name;
        double held;
        bool move;
        float timeScale;
        bool clicks;
    };
    // The limit is inclusive: 0.4 s still counts and 0.41 s does not. The last two cases are held
    // for just 0.1 s, so what rejects them is the movement or the stopped game, not the time.
    const Case cases[] = {
        {"released after 0.4 s", 0.4, false, 1, true},
        {"released after 0.41 s", 0.41, false, 1, false},
        {"moved over the piece", 0.1, true, 1, false},
        {"game stopped", 0.1, false, 0, false},
    };
    Scene();
    auto& handler = Piece("Piece", {0, 0, 0}).AddComponent<ClickHandler>();
    Listen(handler);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks.clear();
        Down(Centre());
        if (c.move) {
            // One pixel keeps the pointer on the piece, so the click is lost through the movement
            // and not through leaving the collider.
            Engine::Input::QueueMouseMove(Centre() + glm::vec2(1, 0));
            Step();
        }
        // The scale changes after the press, so in the stopped case the press itself still arrives
        // while the game runs.
        Engine::Time::SetTimeScale(c.timeScale);
        // Frames are at most 1/3 s long: the hold is spread over two.
        Step(c.held / 2);
        // The move has already used a frame of 1/60 s, which is taken off here so that the hold
        // stays at 0.1 s: 1/60 + 0.05 + (0.05 - 1/60).
        Up(Centre(), c.held / 2 - (c.move ? 1.0 / 60.0 : 0));
        // The scale is global and has to be back at 1 before the next case presses.
        Engine::Time::SetTimeScale(1);
        EXPECT_EQ(clicks.size(), c.clicks ? 1u : 0u);
    }
}

TEST_F(ClickHandlerTest, ThresholdComesFromInit) {
    Scene();
    auto& handler = Piece("Piece", {0, 0, 0}).AddComponent<ClickHandler>();
    handler.Init(1.0f);
    Listen(handler);
    Down(Centre());
    // The three steps hold the press for 0.9 s, too long for the threshold of the test above but
    // within the 1.0 given to Init.
    Step(0.3);
    Step(0.3);
    Up(Centre(), 0.3);
    EXPECT_EQ(clicks.size(), 1u);
    // A switched-off handler must ignore a tap that would otherwise count, so the total stays at
    // 1.
    handler.SetActive(false);
    Down(Centre());
    Up(Centre());
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ClickHandlerTest, PressSourcesReportAtThePress) {
    Scene();
    Engine::GameObject& piece = Piece("Piece", {0, 0, 0});
    auto& simple = piece.AddComponent<SimpleWorldClickHandler>();
    auto& touch = piece.AddComponent<TouchInputReceive>();
    Listen(simple);
    Listen(touch);
    Down(Centre());
    // Both reports are there before the button is released, and the release further down must add
    // none.
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[0].sender, &simple);
    EXPECT_TRUE(clicks[0].hasData);
    EXPECT_NEAR(clicks[0].position.z, -1, 1e-4f);
    EXPECT_EQ(clicks[0].clicked, &piece);
    EXPECT_EQ(clicks[1].sender, &touch);
    EXPECT_FALSE(clicks[1].hasData);
    Up(Centre());
    EXPECT_EQ(clicks.size(), 2u);

    // The null source accepts listeners and activation like the others but raises nothing.
    NullInputSend none;
    Listen(none);
    none.SetActive(true);
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(ClickHandlerTest, SceneCheckNamesWhatIsMissingAndColliderCheckWarns) {
    struct Case {
        const char* name;
        bool raycaster;
        bool eventSystem;
        std::vector<const char*> errors;
    };
    // The complete scene has to come last: its passed check is what the block after the loop
    // relies on.
    const Case cases[] = {
        {"no ray caster", false, true,
         {"Camera doesn't have Physics ray caster!", "Objects that have ClickHandler, can't be used!"}},
        {"no event system", true, false,
         {"The scene doesn't have event system!", "Objects that have ClickHandler, can't be used!"}},
        {"complete", true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::PlayerLoop::Reset();
        // A check that passed is remembered across scenes, so each case has to forget it before it
        // builds its own.
        ClickHandler::ResetSceneCheck();
        Scene(c.raycaster, c.eventSystem);
        // The capture starts before the handler exists, so messages from its creation are counted
        // too.
        Engine::LogCapture log;
        Engine::GameObject::Create("Bare").AddComponent<ClickHandler>();
        Step();
        // A failed check writes two errors, the missing part and its consequence; the exact count
        // also rules out extra ones.
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), static_cast<int>(c.errors.size()));
        for (const char* error : c.errors) EXPECT_TRUE(log.Contains(error)) << error;
        EXPECT_TRUE(log.Contains("Bare doesn't have any collider! It can't be clicked."));
    }
    // Once passed, the check is not made again.
    Engine::PlayerLoop::Reset();
    // Scene() is not called here, so a repeated check would find no ray caster and log errors. The
    // piece has a collider, which keeps the warning away as well.
    Engine::LogCapture log;
    Piece("Piece", {0, 0, 0}).AddComponent<ClickHandler>();
    Step();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
}

TEST_F(ClickHandlerTest, ClickDebugWritesEachClick) {
    Scene();
    Engine::GameObject& piece = Piece("Piece", {0, 0, 0});
    auto& handler = piece.AddComponent<ClickHandler>();
    // The debug component gets its handler while its object is inactive, so the reference is set
    // when it becomes active.
    Engine::GameObject& debugObject = Engine::GameObject::CreateInactive("Debug");
    debugObject.AddComponent<ClickDebug>().clickHandler = Engine::Ref<ClickHandler>(&handler);
    debugObject.SetActive(true);
    Engine::LogCapture log;
    Down(Centre());
    Up(Centre());
    EXPECT_TRUE(log.Contains("The object that has click handler: Piece. Click Position: (0.00, 0.00, -1.00), the "
                             "object that was clicked: Piece"));
}

TEST_F(ClickHandlerTest, CursorAndClickSourcesLoadFromASceneFile) {
    // The scene file names components by type string, so both sets of types must be registered
    // before staging.
    Core::RegisterTypes();
    Engine::RegisterPhysicsTypes();
    auto staged = Engine::SceneFile::StageJson(Engine::Json::parse(R"({"objects": [
        {"name": "Input", "components": [{"type": "MouseHandler", "sensitivity": 120, "threshold": 4,
                                          "_inputClick": "<Mouse>/leftButton"}]},
        {"name": "Piece", "components": [{"type": "BoxCollider"}, {"type": "ClickHandler", "threshold": 0.25}]},
        {"name": "Debug", "components": [{"type": "ClickDebug", "clickHandler": {"ref": "Piece"}}]}]})"),
                                               "Dig.json");
    ASSERT_TRUE(staged->Ok()) << staged->Errors().front();
    Engine::Scene& dig = Engine::World::CreateScene("Dig");
    Engine::World::SetActiveScene(dig);
    auto roots = staged->Commit(dig);
    ASSERT_EQ(roots.size(), 3u);
    auto* mouse = roots[0]->GetComponent<MouseHandler>();
    EXPECT_EQ(mouse->Sensitivity(), 120);
    EXPECT_EQ(mouse->Threshold(), 4);
    EXPECT_EQ(mouse->InputClick().GetBinding(), "<Mouse>/leftButton");
    // The file gives no position binding, so this is the default that the component keeps.
    EXPECT_EQ(mouse->InputPosition().GetBinding(), "<Pointer>/position");
    EXPECT_EQ(roots[1]->GetComponent<ClickHandler>()->threshold, 0.25f);
    // The file refers to the object by name; the reference must resolve to the ClickHandler on
    // that object.
    EXPECT_EQ(roots[2]->GetComponent<ClickDebug>()->clickHandler.Get(), roots[1]->GetComponent<ClickHandler>());

    // This scene is staged but not committed: an unknown binding path must already fail at
    // staging, with an error that names both the field and the path.
    auto bad = Engine::SceneFile::StageJson(Engine::Json::parse(R"({"objects": [
        {"name": "Input", "components": [{"type": "MouseHandler", "_inputDelta": "<Pointer>/wobble"}]}]})"),
                                            "Dig.json");
    ASSERT_FALSE(bad->Ok());
    EXPECT_NE(bad->Errors().front().find("_inputDelta"), std::string::npos);
    EXPECT_NE(bad->Errors().front().find("<Pointer>/wobble"), std::string::npos);
}
