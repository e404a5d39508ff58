/*
 * Drives one small animator controller through hand-stepped frames and checks the state it
 * reaches, the transform values it writes and the order of its events. The fixture parses the JSON
 * below, puts the controller on a "Worker" object with a "Body" child, and records clip events and
 * clip ends in one log. Tests set parameters first and then step frames, because transitions are
 * taken while a frame runs. Further cases feed in broken data, load a controller by its path
 * through the shared cache, and evaluate a curve without any world.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Animation/AnimationCodecs.h"
#include "engine/Animation/Animator.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Paths.h"
#include "engine/Data/TypeRegistry.h"
#include "tests/engine/Animation/AnimationFixture.h"

namespace {
using namespace Engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Idle loops a bob of the child "Body"; Hit plays once (an event half-way) and returns by exit time.
const char* ControllerJson = R"({
  "name": "Worker",
  "parameters": [{"name": "Hit", "type": "Trigger"}, {"name": "Tired", "type": "Bool"},
                 {"name": "Speed", "type": "Float", "default": 1}],
  "clips": [
    {"name": "Bob", "length": 1, "loop": true,
     "curves": [{"path": "Body", "property": "localPosition.y", "keys": [[0, 0], [0.5, 1], [1, 0]]}]},
    {"name": "Swing", "length": 0.5,
     "curves": [{"property": "localEulerAngles.z", "keys": [[0, 0], [0.5, 90]]}],
     "events": [{"time": 0.25, "function": "Strike"}]}
  ],
  "states": [{"name": "Idle", "clip": "Bob"}, {"name": "Hit", "clip": "Swing"}, {"name": "Rest"}],
  "defaultState": "Idle",
  "transitions": [
    {"from": "Idle", "to": "Hit", "conditions": [{"parameter": "Hit", "mode": "If"}]},
    {"from": "Hit", "to": "Idle", "hasExitTime": true, "exitTime": 1},
    {"to": "Rest", "conditions": [{"parameter": "Tired", "mode": "If"}]},
    {"from": "Rest", "to": "Idle", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 2}]}
  ]
})";

// The world holds one animated object per test. `log` mixes event names with "end <state>" lines
// in the order they were raised, so a single ElementsAre checks both content and order.
class AnimatorTest : public EngineTest::AnimationTest {
protected:
    // The base SetUp must come first: it resets the world and installs the manual clock that the
    // objects created here run on.
    void SetUp() override {
        AnimationTest::SetUp();
        std::vector<std::string> errors;
        controller =
            AnimatorController::FromJson(nlohmann::json::parse(ControllerJson), "Worker.json", errors);
        // A null controller means the data was refused; the first error is printed, guarded
        // because the list could be empty.
        ASSERT_TRUE(controller) << (errors.empty() ? "" : errors[0]);
        GameObject& go = GameObject::Create("Worker");
        body = &GameObject::Create("Body", &go.GetTransform()).GetTransform();
        root = &go.GetTransform();
        animator = &go.AddComponent<Animator>();
        animator->SetController(controller);
        list += animator->AnimationEventRaised.Add(
            [this](const AnimationEventInfo& e) { log.push_back(e.function); });
        list += animator->ClipEnded.Add([this](const std::string& state) { log.push_back("end " + state); });
    }
    // The handlers capture this fixture, so they are disconnected before the world is reset.
    void TearDown() override {
        list.Clear();
        AnimationTest::TearDown();
    }

    std::shared_ptr<const AnimatorController> controller;
    Transform* body = nullptr;
    Transform* root = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> log;
    ConnectionList list;
};

// Bob lasts 1 s. Two frames reach its peak at 0.5 s, and two more reach 1 s, where it wraps to 0
// and ends a cycle. Five more make 2.25 s: a second end at 2 s, then 0.25 s into the third cycle,
// halfway up to 1.
TEST_F(AnimatorTest, DefaultStateLoopsItsClipAndRaisesEachCycleEnd) {
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    Frames(2);
    EXPECT_FLOAT_EQ(body->GetLocalPosition().y, 1);
    Frames(2);
    EXPECT_FLOAT_EQ(body->GetLocalPosition().y, 0);
    Frames(5);
    EXPECT_FLOAT_EQ(body->GetLocalPosition().y, 0.5f);
    EXPECT_THAT(log, ElementsAre("end Idle", "end Idle"));
}

TEST_F(AnimatorTest, TriggerPlaysHitOnceWithItsEventThenExitTimeReturns) {
    Frames(1);
    animator->SetTrigger("Hit");
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Hit");
    EXPECT_FLOAT_EQ(root->GetLocalEulerAngles().z, 0);
    Frames(1);
    EXPECT_NEAR(root->GetLocalEulerAngles().z, 45, 1e-3);
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_THAT(log, ElementsAre("Strike", "end Hit"));
    // The trigger was spent: Idle stays.
    Frames(3);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

// The transition to Rest names no "from" and so applies in whatever state the animator is. Tired
// is cleared before leaving Rest is tried, so that this transition no longer applies. Greater is
// strict: Speed 2 against threshold 2 stays in Rest, 2.5 leaves it.
TEST_F(AnimatorTest, AnyStateBoolAndFloatConditions) {
    animator->SetBool("Tired", true);
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Rest");
    animator->SetBool("Tired", false);
    animator->SetFloat("Speed", 2);
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Rest");
    animator->SetFloat("Speed", 2.5f);
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

// No frame is stepped: the warnings come from the calls themselves, and each must name what was
// not found.
TEST_F(AnimatorTest, UnknownNamesWarnAndChangeNothing) {
    LogCapture capture;
    animator->SetTrigger("Jump");
    animator->Play("Fly");
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_TRUE(capture.Contains("Jump"));
    EXPECT_TRUE(capture.Contains("Fly"));
}

// A bound property goes to the callback instead of the transform. At 0.25 s the curve from 0 to 1
// over 0.5 s gives 0.5, while the body's own y stays 0. The start value -1 lies outside the curve,
// so a callback that never ran would show.
TEST_F(AnimatorTest, BoundPropertiesTakeTheirCurves) {
    float alpha = -1;
    animator->BindProperty("Body", "localPosition.y", [&](float v) { alpha = v; });
    Frames(1);
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    EXPECT_FLOAT_EQ(body->GetLocalPosition().y, 0);
}

// Each part of the data is wrong in its own way, including a clip of length 0 and a key with a
// time but no value. Parsing must return no controller yet go on past the first error, so that one
// load reports them all.
TEST(AnimatorControllerTest, BadDataNamesTheFileObjectAndField) {
    const char* bad = R"({
      "parameters": [{"name": "Hit", "type": "Pulse"}],
      "clips": [{"name": "A", "length": 0, "curves": [{"property": "localScale.x", "keys": [[0]]}]}],
      "states": [{"name": "Idle", "clip": "Missing"}],
      "transitions": [{"from": "Idle", "to": "Nowhere", "conditions": [{"parameter": "Jump"}]}]
    })";
    std::vector<std::string> errors;
    EXPECT_FALSE(AnimatorController::FromJson(nlohmann::json::parse(bad), "Bad.json", errors));
    // Joined into one text so the checks depend neither on the order of the errors nor on their
    // number.
    std::string all;
    for (const auto& e : errors) all += e + "\n";
    EXPECT_THAT(all, HasSubstr("Bad.json: parameter 'Hit', field 'type': unknown value 'Pulse'"));
    EXPECT_THAT(all, HasSubstr("clip 'A', field 'length'"));
    EXPECT_THAT(all, HasSubstr("clip 'A' curve 0, field 'keys'"));
    EXPECT_THAT(all, HasSubstr("state 'Idle', field 'clip': unknown clip 'Missing'"));
    EXPECT_THAT(all, HasSubstr("transition 0, field 'to': unknown state 'Nowhere'"));
    EXPECT_THAT(all, HasSubstr("transition 0 condition 0, field 'parameter': unknown parameter 'Jump'"));
}

// Takes the clip events that name its registered methods.
class Striker : public Component {
public:
    int strikes = 0;
    void Strike() { ++strikes; }
};

// The event's function name is looked up among the registered methods, so registration precedes
// the frames. Three frames enter Hit, pass Strike at 0.25 s and finish the clip, which makes
// exactly one call. The child has the same component to show that events do not travel down the
// hierarchy.
TEST_F(AnimatorTest, ClipEventsCallTheRegisteredMethodOfEachComponentOnTheObject) {
    TypeRegistry::Component<Striker>("AnimatorTestStriker").Method("Strike", &Striker::Strike);
    auto& striker = root->GetGameObject().AddComponent<Striker>();
    auto& bodyStriker = body->GetGameObject().AddComponent<Striker>();
    animator->SetTrigger("Hit");
    Frames(3);
    EXPECT_EQ(striker.strikes, 1);
    EXPECT_EQ(bodyStriker.strikes, 0) << "only the animator's own object hears its clips";
}

// The content folder and the controller cache are shared by the whole process. The cache is
// emptied before loading, so nothing read earlier is served, and again at the end, before the old
// folder is put back.
TEST_F(AnimatorTest, AControllerNamedInDataIsReadOnceAndSharedAndABadOneNamesTheField) {
    std::filesystem::path previous = Paths::ContentFolder();
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "vastrel-animator-test";
    std::filesystem::create_directories(folder / "animators");
    std::ofstream(folder / "animators/Worker.json") << ControllerJson;
    Paths::SetContentFolder(folder);
    AnimatorControllerCache::Clear();

    // Created inactive so that the controller field is filled in before the animator first becomes
    // active; activation then enters the default state.
    GameObject& a = GameObject::CreateInactive("A");
    GameObject& b = GameObject::CreateInactive("B");
    for (GameObject* go : {&a, &b}) {
        auto& loaded = go->AddComponent<Animator>();
        DataContext context("scene.json", true);
        ReadFields(Json{{"_controller", "animators/Worker.json"}}, static_cast<Object&>(loaded), context);
        EXPECT_TRUE(context.Ok()) << (context.errors.empty() ? "" : context.errors[0]);
        go->SetActive(true);
        EXPECT_EQ(loaded.CurrentStateName(), "Idle");
        loaded.SetTrigger("Hit");
        Frames(1);
        EXPECT_EQ(loaded.CurrentStateName(), "Hit") << "the parameters came with the controller";
    }
    // Equal pointers prove that both animators share one controller. Their states are still
    // separate: B began in Idle after A had been sent to Hit.
    EXPECT_EQ(a.GetComponent<Animator>()->Controller(), b.GetComponent<Animator>()->Controller());

    DataContext bad("scene.json", true);
    auto& broken = GameObject::Create("C").AddComponent<Animator>();
    // This file was never written, so reading must report exactly one error, naming both the field
    // and the file.
    ReadFields(Json{{"_controller", "animators/Missing.json"}}, static_cast<Object&>(broken), bad);
    ASSERT_EQ(bad.errors.size(), 1u);
    EXPECT_THAT(bad.errors[0], HasSubstr("_controller"));
    EXPECT_THAT(bad.errors[0], HasSubstr("Missing.json"));

    AnimatorControllerCache::Clear();
    Paths::SetContentFolder(previous);
    std::filesystem::remove_all(folder);
}

// The keys are 0 at time 0 and 4 at time 2, with zero tangents. Linear gives 1 at 0.5, and times
// outside the keys take the nearest end value. Constant holds the left key right up to the next.
// Hermite meets linear at the midpoint, but at 0.5, a quarter of the way, it gives 4 * 0.15625 =
// 0.625.
TEST(AnimationCurveTest, InterpolationKinds) {
    AnimationCurve curve{"", "x", CurveInterpolation::Linear, {{0, 0, 0, 0}, {2, 4, 0, 0}}};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(3), 4);
    curve.interpolation = CurveInterpolation::Constant;
    EXPECT_FLOAT_EQ(curve.Evaluate(1.9f), 0);
    curve.interpolation = CurveInterpolation::Hermite;
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 2);
    EXPECT_LT(curve.Evaluate(0.5f), 1);  // flat tangents ease in
}
}  // namespace
