/*
 * Checks the order of events when scenes are loaded, swapped and started up. Scene files written
 * for each case hold one probe component, which notes its callbacks in a journal shared with the
 * scene-change handler and the hooks. The cases step the loop frame by frame and compare the whole
 * journal, so an extra, missing or misplaced event fails them.
 */
#include "engine/Scenes/SceneManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Core/Log.h"
#include "engine/Data/TypeRegistry.h"
#include "engine/Scenes/Startup.h"
#include "tests/engine/Data/DataFixture.h"

namespace {
// Global because the components are created by the loader and have no way to reach the fixture.
std::vector<std::string> journal;

class Probe : public Engine::Component {
public:
    std::string _tag;
    // Lets the scene file set the tag, so each entry tells which scene's probe wrote it.
    void Reflect(Engine::Reflector& r) override { r("_tag", _tag); }

protected:
    void Awake() override { journal.push_back("Awake " + _tag); }
    void Start() override { journal.push_back("Start " + _tag); }
    void OnDestroy() override { journal.push_back("OnDestroy " + _tag); }
};

class SceneManagerTest : public EngineTest::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        Engine::SceneManager::Reset();
        Engine::Startup::Clear();
        journal.clear();
        Engine::TypeRegistry::Component<Probe>("Probe");
        // Position in the list is the build index: Loader 0, Hub 1, Broken 2.
        Write("scenes/build.json", R"({"scenes": ["Loader", "Hub", "Broken"]})");
        for (const char* name : {"Loader", "Hub"})
            Write(std::string("scenes/") + name + ".json",
                  std::string(R"({"objects": [{"name": "Root", "components": [{"type": "Probe", "_tag": ")") + name +
                      R"("}]}]})");
        // Listed like the others, but its component type is never registered, so the load fails on
        // the content and not on the name.
        Write("scenes/Broken.json", R"({"objects": [{"name": "Root", "components": [{"type": "Nope"}]}]})");
        // Notes how many roots the old scene still has at the moment of the change, which shows
        // whether it was emptied before. The old scene is null on the first load.
        connection = Engine::SceneManager::activeSceneChanged().Add([](Engine::Scene* from, Engine::Scene* to) {
            journal.push_back("changed " + (from ? std::to_string(from->Roots().size()) + " left in " + from->GetName()
                                                 : std::string("from nothing")) +
                              " to " + to->GetName());
        });
    }
    void TearDown() override {
        connection.Disconnect();
        Engine::SceneManager::Reset();
        Engine::Startup::Clear();
        DataTest::TearDown();
    }
    void Frame() { Engine::PlayerLoop::RunFrames(1); }

    Engine::Connection connection;
};

TEST_F(SceneManagerTest, AsyncLoadDestroysOldCreatesNewThenRaisesTheChangeKeepingKeptObjects) {
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Loader"));
    Engine::GameObject& kept = Engine::GameObject::Create("Kept");
    kept.AddComponent<Probe>()._tag = "kept";
    kept.DontDestroyOnLoad();
    // Lets the pending Start calls happen now, so that they don't turn up in the journal checked
    // later.
    Frame();
    journal.clear();

    auto operation = Engine::SceneManager::LoadSceneAsync("Hub");
    int completions = 0;
    auto done = operation->completed.Add([&](Engine::AsyncOperation& op) {
        ++completions;
        journal.push_back("completed " + op.sceneName());
    });
    EXPECT_EQ(operation->progress(), 0.0f);
    EXPECT_FALSE(operation->isDone());
    Frame();
    // The first frame only prepares: 0.9 means ready but not yet swapped in.
    EXPECT_EQ(operation->progress(), 0.9f);
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(Engine::World::ActiveScene().GetName(), "Loader");
    EXPECT_TRUE(journal.empty()) << "nothing of the new scene wakes before the swap";
    Frame();
    EXPECT_TRUE(operation->isDone());
    EXPECT_TRUE(operation->succeeded());
    EXPECT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    // The old scene's objects are gone by the time the change is raised, yet the scene can still
    // be asked for its name. Completion comes last, so its listeners already find Hub active.
    EXPECT_EQ(journal, (std::vector<std::string>{"OnDestroy Loader", "Awake Hub", "changed 0 left in Loader to Hub",
                                                 "completed Hub"}));
    Engine::Scene& active = Engine::World::ActiveScene();
    EXPECT_EQ(active.GetName(), "Hub");
    EXPECT_EQ(active.GetBuildIndex(), 1);
    EXPECT_EQ(Engine::World::LoadedScenes().size(), 2u) << "Hub and the kept objects' scene";
    EXPECT_TRUE(kept.Handle().IsAlive());
    journal.clear();
    Frame();
    // Start waits for the frame after the swap. The kept probe adds nothing, as it had its Start
    // before.
    EXPECT_EQ(journal, std::vector<std::string>{"Start Hub"});
}

TEST_F(SceneManagerTest, LoadsByBuildIndexAndQueuesLoadsInOrder) {
    auto first = Engine::SceneManager::LoadSceneAsync(1);
    auto second = Engine::SceneManager::LoadSceneAsync("Loader");
    // Two frames for each load, one to prepare and one to swap; the second load waits for the
    // first.
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_TRUE(first->succeeded());
    EXPECT_TRUE(second->succeeded());
    EXPECT_EQ(Engine::World::ActiveScene().GetName(), "Loader");
    // Hub gets its Start in the third frame, before Loader replaces it. Loader's own Start is
    // absent because the fourth frame ends with the swap.
    EXPECT_EQ(journal, (std::vector<std::string>{"Awake Hub", "changed from nothing to Hub", "Start Hub", "OnDestroy Hub",
                                                 "Awake Loader", "changed 0 left in Hub to Loader"}));
}

TEST_F(SceneManagerTest, AFailedLoadLeavesTheOldSceneAndReportsWhy) {
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Loader"));
    journal.clear();
    Engine::LogCapture log;
    struct Case {
        std::shared_ptr<Engine::AsyncOperation> operation;
        const char* error;
    };
    // Three ways to fail: a listed scene with bad content, a name not in the list, and an index
    // beyond its three entries. Each message must name its own cause.
    std::vector<Case> cases = {
        {Engine::SceneManager::LoadSceneAsync("Broken"), "scenes/Broken.json, object 'Root', field 'components.Nope'"},
        {Engine::SceneManager::LoadSceneAsync("Elsewhere"), "Scene 'Elsewhere' is not in scenes/build.json"},
        {Engine::SceneManager::LoadSceneAsync(7), "No scene with build index 7"},
    };
    // Enough for two frames per queued operation; a failure must not block those behind it.
    for (int i = 0; i < 6; ++i) Frame();
    for (const Case& c : cases) {
        EXPECT_TRUE(c.operation->isDone()) << c.error;
        EXPECT_FALSE(c.operation->succeeded()) << c.error;
        ASSERT_FALSE(c.operation->errors().empty()) << c.error;
        EXPECT_NE(c.operation->errors()[0].find(c.error), std::string::npos) << c.operation->errors()[0];
        EXPECT_TRUE(log.Contains(c.error)) << c.error;
    }
    EXPECT_EQ(Engine::World::ActiveScene().GetName(), "Loader");
    EXPECT_EQ(Engine::World::ActiveScene().Roots().size(), 1u);
    // Loader carries on undisturbed: it gets its one Start and no OnDestroy.
    EXPECT_EQ(journal, std::vector<std::string>{"Start Loader"});
}

TEST_F(SceneManagerTest, StartupRunsPhasesAroundTheFirstSceneAndSurvivesAThrowingHook) {
    using Phase = Engine::Startup::Phase;
    // Registered last phase first, so the order in the journal can only come from the phases.
    Engine::Startup::Register(Phase::AfterSceneLoad, "after", [] {
        journal.push_back("after, active " + Engine::World::ActiveScene().GetName());
    });
    Engine::Startup::Register(Phase::BeforeSceneLoad, "before", [] { journal.push_back("before"); });
    // Registered ahead of another hook in the same phase, to show that the exception stops neither
    // that hook nor the later phases.
    Engine::Startup::Register(Phase::SubsystemRegistration, "broken", [] { throw std::runtime_error("boom"); });
    Engine::Startup::Register(Phase::SubsystemRegistration, "registration", [] { journal.push_back("registration"); });
    Engine::LogCapture log;
    EXPECT_TRUE(Engine::Startup::Run());
    EXPECT_TRUE(log.Contains("Start-up hook 'broken' failed"));
    EXPECT_TRUE(log.Contains("boom"));
    Frame();
    // Run loads the first scene of the build list. The last hook already finds it active, but its
    // Start comes only with the next frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"registration", "before", "Awake Loader", "changed from nothing to Loader",
                                                 "after, active Loader", "Start Loader"}));
}

TEST_F(SceneManagerTest, BuildListIsReadInOrder) {
    EXPECT_EQ(Engine::SceneManager::BuildScenes(), (std::vector<std::string>{"Loader", "Hub", "Broken"}));
    EXPECT_EQ(Engine::SceneManager::BuildIndexOf("Hub"), 1);
    EXPECT_EQ(Engine::SceneManager::BuildIndexOf("Nowhere"), -1);
    // Broken counts as well: the list is read without checking the scenes it names.
    EXPECT_EQ(Engine::SceneManager::sceneCountInBuildSettings(), 3);
}
}  // namespace
