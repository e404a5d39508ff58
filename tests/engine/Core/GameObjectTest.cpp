/*
 * Pins down the life cycle of objects and components by comparing a journal of hooks with an exact
 * list. Activation hooks run inside the call that causes them, Start and the updates wait for a
 * frame, and Destroy takes effect when the frame ends. Many tests clear the journal after setup,
 * so their lists hold only what the tested step caused. Others cover references, searches in the
 * hierarchy, reparenting, scene unloading, pausing and quitting.
 */
#include "engine/Core/GameObject.h"

#include <gmock/gmock.h>

#include "engine/Core/Ref.h"
#include "engine/Core/Scene.h"
#include "tests/engine/Core/CoreFixture.h"

namespace {
using namespace Engine;
using EngineTest::Recorder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class GameObjectTest : public EngineTest::CoreTest {
protected:
    std::vector<std::string> journal;
};

TEST_F(GameObjectTest, HooksRunInEngineOrderOverAnObjectsLife) {
    GameObject& go = GameObject::Create("A");
    go.AddComponent<Recorder>(journal, "a");
    // Both hooks run inside AddComponent, before any frame. Start is not among them yet.
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable"));
    Frame();
    Frame();
    go.SetActive(false);
    go.SetActive(true);
    Destroy(go);
    // Start comes once, ahead of the first Update. Switching the object off and on repeats
    // OnDisable and OnEnable but not Awake, and Destroy has added nothing so far.
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.Update",
                                     "a.LateUpdate", "a.OnDisable", "a.OnEnable"));
    journal.clear();
    Frame();
    // A destroyed object still gets its updates for the current frame, and then OnDisable before
    // OnDestroy. Start does not come again after the re-enable.
    EXPECT_THAT(journal, ElementsAre("a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"));
}

TEST_F(GameObjectTest, ComponentOnInactiveObjectWaitsForActivation) {
    GameObject& go = GameObject::CreateInactive("A");
    go.AddComponent<Recorder>(journal, "a");
    Frame();
    EXPECT_THAT(journal, IsEmpty());
    go.SetActive(true);
    // Waking happens within SetActive itself; no frame has run since.
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable"));
}

TEST_F(GameObjectTest, NeverWokenComponentGetsNoDestroyHooks) {
    GameObject& go = GameObject::CreateInactive("A");
    go.AddComponent<Recorder>(journal, "a");
    Destroy(go);
    Frame();
    // Destroy hooks go only to a component that has had its Awake, so this one leaves no trace at
    // all.
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(GameObjectTest, DeactivatedInsideItsOwnAwakeLeavesTheRestAsleep) {
    GameObject& go = GameObject::CreateInactive("A");
    auto& first = go.AddComponent<Recorder>(journal, "a");
    go.AddComponent<Recorder>(journal, "b");
    // Runs while the outer SetActive(true) is still waking components, so the two calls nest.
    first.onAwake = [&go] { go.SetActive(false); };
    go.SetActive(true);
    // After a's Awake the object is inactive again, so a's OnEnable and the whole of b are held
    // back.
    EXPECT_THAT(journal, ElementsAre("a.Awake"));
    first.onAwake = nullptr;
    go.SetActive(true);
    // The second activation picks up where the first broke off: a is already awake and gets only
    // OnEnable, while b gets both hooks.
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"));
}

TEST_F(GameObjectTest, DeactivatingAParentReachesActiveChildrenOnly) {
    GameObject& parent = GameObject::Create("P");
    GameObject& child = GameObject::Create("C", &parent.GetTransform());
    GameObject& off = GameObject::CreateInactive("Off", &parent.GetTransform());
    parent.AddComponent<Recorder>(journal, "p");
    child.AddComponent<Recorder>(journal, "c");
    off.AddComponent<Recorder>(journal, "off");
    journal.clear();
    parent.SetActive(false);
    // The parent hears it before the child. Off was inactive already, so nothing changes for it.
    EXPECT_THAT(journal, ElementsAre("p.OnDisable", "c.OnDisable"));
    // The child keeps its own switch; only the state combined with its parents turns false.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
}

TEST_F(GameObjectTest, DisabledComponentWakesButIsNotEnabled) {
    GameObject& go = GameObject::CreateInactive("A");
    auto& recorder = go.AddComponent<Recorder>(journal, "a");
    // Set while the object is still inactive, so the component is already disabled when activation
    // reaches it.
    recorder.SetEnabled(false);
    go.SetActive(true);
    Frame();
    // Awake depends on the object being active; OnEnable, Start and the updates also need the
    // component itself to be enabled.
    EXPECT_THAT(journal, ElementsAre("a.Awake"));
    recorder.SetEnabled(true);
    Frame();
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"));
}

TEST_F(GameObjectTest, RefReadsNullOnlyAfterTheFrameEnds) {
    GameObject& go = GameObject::Create("A");
    auto& recorder = go.AddComponent<Recorder>(journal, "a");
    Ref<GameObject> object = &go;
    Ref<Recorder> component = &recorder;
    Destroy(go);
    // A second Destroy before the frame ends is allowed and changes nothing.
    Destroy(go);
    EXPECT_TRUE(object);
    EXPECT_TRUE(component);
    Frame();
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    // A later object in the same slot does not revive the old reference.
    GameObject::Create("B");
    EXPECT_FALSE(object);
}

TEST_F(GameObjectTest, DestroyingAComponentLeavesItsObject) {
    GameObject& go = GameObject::Create("A");
    auto& recorder = go.AddComponent<Recorder>(journal, "a");
    Destroy(recorder);
    Frame();
    EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
    // Destroyed before its first frame, the component still gets Start and one round of updates,
    // because removal waits for the end of the frame.
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.OnDisable",
                                     "a.OnDestroy"));
}

TEST_F(GameObjectTest, ChildrenAreSearchedDepthFirstInHierarchyOrder) {
    GameObject& root = GameObject::Create("root");
    GameObject& a = GameObject::Create("a", &root.GetTransform());
    // Inactive and created before b, so it tells search orders apart: depth first gives root, a,
    // a1, b, while breadth first would put b ahead of a1.
    GameObject& a1 = GameObject::CreateInactive("a1", &a.GetTransform());
    GameObject& b = GameObject::Create("b", &root.GetTransform());
    for (GameObject* go : {&root, &a, &a1, &b}) go->AddComponent<Recorder>(journal, go->GetName());

    auto names = [](const std::vector<Recorder*>& found) {
        std::vector<std::string> result;
        for (Recorder* r : found) result.push_back(r->GetGameObject().GetName());
        return result;
    };
    // By default the search leaves out inactive objects; passing true includes them.
    EXPECT_THAT(names(root.GetComponentsInChildren<Recorder>()), ElementsAre("root", "a", "b"));
    EXPECT_THAT(names(root.GetComponentsInChildren<Recorder>(true)), ElementsAre("root", "a", "a1", "b"));
    // The search upwards begins at the object itself, and finds the component there even though a1
    // is inactive.
    EXPECT_EQ(&a1.GetComponentInParent<Recorder>()->GetGameObject(), &a1);
    EXPECT_EQ(FindObjectOfType<Recorder>(), root.GetComponent<Recorder>());
}

TEST_F(GameObjectTest, ReparentingKeepsWorldPoseAndFollowsTheNewParentsActivity) {
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::CreateInactive("b");
    a.GetTransform().SetPosition({1, 2, 3});
    b.GetTransform().SetPosition({10, 0, 0});
    b.GetTransform().SetLocalScale({2, 2, 2});
    a.AddComponent<Recorder>(journal, "a");
    journal.clear();
    a.GetTransform().SetParent(&b.GetTransform());
    // An active object moved under an inactive parent is switched off inside SetParent, without
    // waiting for a frame.
    EXPECT_THAT(journal, ElementsAre("a.OnDisable"));
    glm::vec3 world = a.GetTransform().GetPosition();
    EXPECT_NEAR(world.x, 1, 1e-5);
    EXPECT_NEAR(world.z, 3, 1e-5);
    // The world position stays at x = 1, so under a parent at 10 with scale 2 the local x is (1 -
    // 10) / 2 = -4.5.
    EXPECT_NEAR(a.GetTransform().GetLocalPosition().x, -4.5, 1e-5);
    // World scale stays 1, which under a parent of scale 2 means a local scale of 0.5.
    EXPECT_NEAR(a.GetTransform().GetLossyScale().x, 1, 1e-5);
    // No cycles.
    LogCapture log;
    // a is a child of b by now, so this would close a loop. The call is refused with one logged
    // error and b stays a root.
    b.GetTransform().SetParent(&a.GetTransform());
    EXPECT_EQ(b.GetTransform().GetParent(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(GameObjectTest, KeptObjectsSurviveTheirSceneAndHooksRunOnUnload) {
    Scene& first = World::ActiveScene();
    GameObject& kept = GameObject::Create("kept");
    kept.AddComponent<Recorder>(journal, "kept");
    // Must come before the unload, or the object would go with its scene.
    kept.DontDestroyOnLoad();
    GameObject::Create("gone").AddComponent<Recorder>(journal, "gone");
    Ref<GameObject> keptRef = &kept;
    journal.clear();
    Scene& second = World::CreateScene("second");
    // Switches scenes before the unload, so the scene being removed is no longer the active one.
    World::SetActiveScene(second);
    World::UnloadScene(first);
    EXPECT_TRUE(keptRef);
    // The hooks of the unloaded object run within UnloadScene, with no frame needed. The kept
    // object hears nothing.
    EXPECT_THAT(journal, ElementsAre("gone.OnDisable", "gone.OnDestroy"));
}

TEST_F(GameObjectTest, PauseAndQuitReachEveryActiveComponent) {
    GameObject::Create("A").AddComponent<Recorder>(journal, "a");
    std::vector<bool> heard;
    auto connection = PlayerLoop::ApplicationPaused().Add([&](bool paused) { heard.push_back(paused); });
    journal.clear();
    PlayerLoop::SetApplicationPaused(true);
    Frame();
    PlayerLoop::SetApplicationPaused(false);
    PlayerLoop::Quit();
    EXPECT_THAT(heard, ElementsAre(true, false));
    // The single frame ran while paused, so neither Start nor Update appears. Quit then sends its
    // own hook first and tears the objects down before it returns.
    EXPECT_THAT(journal, ElementsAre("a.Pause", "a.Resume", "a.Quit", "a.OnDisable", "a.OnDestroy"));
}
}  // namespace

namespace {
// Only input runs while paused, so a platform that hears the resume there can end the pause.
TEST_F(GameObjectTest, WhilePausedOnlyTheInputPhaseRuns) {
    GameObject::Create("A").AddComponent<Recorder>(journal, "a");
    // Gets Start out of the way, so the last check sees a plain Update and LateUpdate.
    Frame();
    int inputs = 0;
    auto input = PlayerLoop::Systems(Phase::Input).Add([&] {
        // Ends the pause from inside the third paused frame, during its input phase.
        if (++inputs == 3) PlayerLoop::SetApplicationPaused(false);
    });
    journal.clear();
    PlayerLoop::SetApplicationPaused(true);
    Frame();
    Frame();
    EXPECT_EQ(inputs, 2);
    EXPECT_THAT(journal, ElementsAre("a.Pause"));
    Frame();
    EXPECT_EQ(inputs, 3);
    // The frame that hears the resume still runs no Update; updates return with the next one.
    EXPECT_THAT(journal, ElementsAre("a.Pause", "a.Resume"));
    Frame();
    EXPECT_THAT(journal, ElementsAre("a.Pause", "a.Resume", "a.Update", "a.LateUpdate"));
}
}  // namespace
