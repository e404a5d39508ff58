/*
 * Steps scene changes from the click that asks for one to the cover of the scene that opens, and
 * checks what has happened at given frames. A button or a weighted pick hands its scene to the
 * loader, which stays pending while the cover fades in; the load is requested when the fade ends,
 * and the scene manager then reports the new active scene to the fixture's listener. The loader,
 * the scene manager and the last loading picture are static state that outlives a test, so the
 * fixture resets them before and after each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Render/ArtCache.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Setup/GameSetup.h"
#include "game/View/SceneLoad/LoadRandomLocationButton.h"
#include "game/View/SceneLoad/LoadSceneButton.h"
#include "game/View/SceneLoad/RandomLoadImage.h"
#include "game/View/SceneLoad/SceneLoadAnimation.h"
#include "game/View/SceneLoad/SceneLoader.h"
#include "tests/game/View/ViewFixture.h"

namespace {
using namespace Korvath;
using Korvath::UI::SceneLoadAnimation;
using Korvath::UI::SceneLoader;

// Scene changes against the shipped scenes of data/, on a hand-stepped clock, with every scene change
// and the scene loader's log lines recorded.
class SceneLoadTest : public ViewTest::ViewTest {
protected:
    // The listener is added after the resets, so what it records comes from the test itself. It
    // captures this, which ties its life to the fixture and makes TearDown disconnect it.
    void SetUp() override {
        ViewTest::SetUp();
        Game::RegisterAllTypes();
        Engine::SceneManager::Reset();
        SceneLoader::Reset();
        UI::RandomLoadImage::lastSprite.reset();
        changed = Engine::SceneManager::activeSceneChanged().Add(
            [this](Engine::Scene*, Engine::Scene* to) { changes.push_back(to->GetName()); });
    }
    // The listener goes first, so nothing the resets do can still write into changes. The list is
    // emptied as well because the table test below runs TearDown and SetUp again on the same
    // fixture object, where the members keep their values.
    void TearDown() override {
        changed.Disconnect();
        changes.clear();
        SceneLoader::Reset();
        Engine::SceneManager::Reset();
        UI::RandomLoadImage::lastSprite.reset();
        ViewTest::TearDown();
    }

    // A cover of `fadeTime` seconds with its loading indicator, inactive as scenes hold it.
    SceneLoadAnimation& Cover(float fadeTime = 0.7f) {
        Engine::Image& image = ImageAt("Cover", {0, 0}, {1080, 1920});
        Engine::GameObject& go = image.GetGameObject();
        indicator = &Engine::GameObject::Create("Indicator", &go.GetTransform());
        auto& cover = go.AddComponent<SceneLoadAnimation>();
        cover._fadeTime = fadeTime;
        cover._backGround = Engine::Ref<Engine::Image>(&image);
        cover._loadIndicator = Engine::Ref<Engine::GameObject>(indicator);
        // Put away last, once the fields are filled. The tests then read ActiveSelf on the cover
        // to tell whether a request has raised it.
        go.SetActive(false);
        return cover;
    }
    // Splits the path at its first slash: "Overlay canvas/Opening cover" looks up the root
    // "Overlay canvas" in the world, then "Opening cover" below it. A path without a slash names a
    // root, because substr with npos takes the whole string.
    Engine::GameObject& Find(const std::string& path) {
        auto slash = path.find('/');
        Engine::GameObject* root = Engine::World::Find(path.substr(0, slash));
        EXPECT_NE(root, nullptr) << path;
        Engine::Transform* found = slash == std::string::npos
                                       ? &root->GetTransform()
                                       : root->GetTransform().Find(path.substr(slash + 1));
        EXPECT_NE(found, nullptr) << path;
        return found->GetGameObject();
    }
    // The fade is read from the canvas tint and not from GetColor, which the picture component
    // sets to white or black on its own.
    static float Alpha(Engine::GameObject& cover) {
        return cover.GetComponent<Engine::Image>()->GetCanvasTint().a;
    }

    // Points at the indicator of the latest Cover call; each call replaces it.
    Engine::GameObject* indicator = nullptr;
    std::vector<std::string> changes;
    Engine::Connection changed;
};

// Runs the same timeline for three kinds of requester. With a fade of 0.7 s and frames of 0.1 s,
// six frames pass without a load and the seventh requests it.
TEST_F(SceneLoadTest, ByNameIndexAndWeightedPickLoadOnceWhenTheFadeEnds) {
    struct Case {
        const char* name;
        // Wires a requester into the scene and returns the action that presses its button, so the
        // timeline below need not know which kind it drives.
        std::function<std::function<void()>(SceneLoadTest&, SceneLoadAnimation&)> make;
    };
    auto button = [this](SceneLoadTest&, SceneLoadAnimation& cover, LoadSceneButton::LoadMode mode) {
        Engine::Button& b = ButtonAt("Go");
        // The object sleeps while the fields are set, since the component subscribes to its button
        // and looks for a cover as it wakes. The cover is left unset here on purpose: the check
        // below expects it to be found.
        b.GetGameObject().SetActive(false);
        auto& load = b.GetGameObject().AddComponent<LoadSceneButton>();
        load._button = Engine::Ref<Engine::Button>(&b);
        load._mode = mode;
        // Both the name and the index are filled and both lead to Hub, so the mode alone decides
        // which one is used.
        load.SceneName = "Hub";
        load.SceneIndex = Engine::SceneManager::BuildIndexOf("Hub");
        b.GetGameObject().SetActive(true);
        EXPECT_EQ(load._animation.Get(), &cover) << "found among the loaded scenes, inactive as it is";
        return std::function<void()>([&b] { b.OnClick().Invoke(); });
    };
    const std::vector<Case> cases = {
        {"by name", [&](SceneLoadTest& t,
                        SceneLoadAnimation& c) { return button(t, c, LoadSceneButton::LoadMode::ByName); }},
        {"by build index",
         [&](SceneLoadTest& t, SceneLoadAnimation& c) {
             return button(t, c, LoadSceneButton::LoadMode::ByIndex);
         }},
        {"by weighted pick",
         [this](SceneLoadTest&, SceneLoadAnimation& c) {
             Engine::Button& b = ButtonAt("Go");
             b.GetGameObject().SetActive(false);
             auto& load = b.GetGameObject().AddComponent<LoadRandomLocationButton>();
             load._button = Engine::Ref<Engine::Button>(&b);
             load._animation = Engine::Ref<SceneLoadAnimation>(&c);
             // A weight of 0 takes TutorialCamp out of the draw, which leaves Hub as the sole
             // outcome and makes the random pick repeatable.
             load.SceneName.Values() = {{"TutorialCamp", 0}, {"Hub", 3}};
             b.GetGameObject().SetActive(true);
             return std::function<void()>([&b] { b.OnClick().Invoke(); });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh world and a free loader. The first pass tears down what the test
        // framework had set up, and the last pass is torn down by the framework.
        TearDown();
        SetUp();
        SceneLoadAnimation& cover = Cover();
        std::function<void()> click = c.make(*this, cover);
        Engine::LogCapture log;
        click();
        EXPECT_TRUE(cover.GetGameObject().ActiveSelf());
        EXPECT_FALSE(indicator->ActiveSelf());
        // Three frames bring the fade to 0.3 s, so the second press falls in the middle of it,
        // while the loader is pending.
        Run(0.3, 0.1);
        click();
        EXPECT_TRUE(log.Contains("ignored")) << "a second press during the fade";
        Run(0.3, 0.1);
        EXPECT_FALSE(log.Contains("Loading scene")) << "no load before the fade has ended";
        EXPECT_FALSE(indicator->ActiveSelf());
        // The seventh frame completes the 0.7 s: the load request and the indicator both appear in
        // this one step.
        Frame(0.1);
        EXPECT_TRUE(log.Contains("Loading scene 'Hub'"));
        EXPECT_TRUE(indicator->ActiveSelf()) << "the indicator right after the request";
        // Long enough for a second load to show up in changes, had the ignored press queued one.
        Run(1.0, 0.1);
        EXPECT_EQ(changes, std::vector<std::string>{"Hub"}) << "one load, not two";
        EXPECT_FALSE(SceneLoader::Pending());
    }
}

TEST_F(SceneLoadTest, TheCoverFadesInTheSceneChangesAndTheNextCoverFadesOutOnTheFrameClock) {
    ASSERT_TRUE(Engine::SceneManager::LoadScene("DialogGallery"));
    // Drops the entry made by opening the gallery, so that the later checks see the change to Hub
    // alone.
    changes.clear();
    Engine::GameObject& opening = Find("Overlay canvas/Opening cover");
    Frame(0.1);
    EXPECT_EQ(Alpha(opening), 1.0f) << "a scene opens covered";
    Run(0.7, 0.1);
    EXPECT_FALSE(opening.ActiveSelf()) << "then fades out and is put away";

    Engine::GameObject& leaving = Find("Overlay canvas/Leaving cover");
    Find("Canvas/Leave").GetComponent<Engine::Button>()->OnClick().Invoke();
    // Read before any frame has run, so the picture must have been drawn at the click itself. The
    // pointer is kept to compare with the next scene's cover.
    std::shared_ptr<Engine::Sprite> picture = leaving.GetComponent<Engine::Image>()->GetSprite();
    ASSERT_NE(picture, nullptr) << "the leaving cover drew a loading picture";
    std::vector<float> fadeIn;
    for (int i = 0; i < 7; ++i) {
        Frame(0.1);
        fadeIn.push_back(Alpha(leaving));
    }
    EXPECT_TRUE(std::is_sorted(fadeIn.begin(), fadeIn.end()));
    EXPECT_GT(fadeIn[2], 0.0f);
    EXPECT_LT(fadeIn[2], 1.0f);
    EXPECT_FLOAT_EQ(fadeIn.back(), 1.0f);
    // The cover is fully opaque at this point and the old scene is still active; the change comes
    // within the next two frames, behind the cover.
    EXPECT_TRUE(changes.empty());
    Run(0.2, 0.1);
    ASSERT_EQ(changes, std::vector<std::string>{"Hub"});

    Engine::GameObject& next = Find("Overlay canvas/Opening cover");
    EXPECT_EQ(next.GetComponent<Engine::Image>()->GetSprite(), picture)
        << "the same picture across the change";
    // One sample before any frame and one after each of five frames. Sorting is checked from the
    // back, which means the alpha must not rise from one sample to the next.
    std::vector<float> fadeOut{Alpha(next)};
    for (int i = 0; i < 5; ++i) {
        Frame(0.1);
        fadeOut.push_back(Alpha(next));
    }
    EXPECT_EQ(fadeOut.front(), 1.0f);
    EXPECT_TRUE(std::is_sorted(fadeOut.rbegin(), fadeOut.rend()));
    EXPECT_LT(fadeOut.back(), 0.5f);
    Run(0.3, 0.1);
    EXPECT_FALSE(next.ActiveSelf());
}

TEST_F(SceneLoadTest, TheKeptPictureIsShownOnceThenTheCoverIsBlack) {
    auto sprite = Engine::ArtCache::LoadSprite("art/sprites/loading/load_camp.png");
    auto cover = [this](UI::RandomLoadImage::LoadType type, auto&& fill) -> Engine::Image& {
        Engine::Image& image = ImageAt("Cover", {0, 0}, {100, 100});
        // The component chooses its picture when it wakes, so the type and the sprite list have to
        // be in place before the object is activated.
        image.GetGameObject().SetActive(false);
        auto& random = image.GetGameObject().AddComponent<UI::RandomLoadImage>();
        random.image = Engine::Ref<Engine::Image>(&image);
        random.loadType = type;
        fill(random);
        image.GetGameObject().SetActive(true);
        return image;
    };
    auto none = [](UI::RandomLoadImage&) {};
    // The leaving cover has a single sprite to draw and leaves it in lastSprite. The first
    // entering cover takes it from there although its own list is empty, and the second finds
    // nothing left and turns black.
    Engine::Image& exit = cover(UI::RandomLoadImage::LoadType::ExitScene, [&](UI::RandomLoadImage& r) {
        r.sprites.Values() = {{sprite, 1}};
    });
    EXPECT_EQ(exit.GetSprite(), sprite);
    Engine::Image& enter = cover(UI::RandomLoadImage::LoadType::EnterScene, none);
    EXPECT_EQ(enter.GetSprite(), sprite);
    EXPECT_EQ(enter.GetColor(), Engine::Colors::White);
    Engine::Image& again = cover(UI::RandomLoadImage::LoadType::EnterScene, none);
    EXPECT_EQ(again.GetSprite(), nullptr);
    EXPECT_EQ(again.GetColor(), Engine::Colors::Black);
}

TEST_F(SceneLoadTest, AButtonNotSubscribedIgnoresClicksButStillLoadsWhenAsked) {
    Engine::Button& b = ButtonAt("Go");
    b.GetGameObject().SetActive(false);
    auto& load = b.GetGameObject().AddComponent<LoadSceneButton>();
    load._button = Engine::Ref<Engine::Button>(&b);
    load.autoSubscribe = false;
    load._mode = LoadSceneButton::LoadMode::ByName;
    load.SceneName = "Hub";
    b.GetGameObject().SetActive(true);
    b.OnClick().Invoke();
    Run(0.5, 0.1);
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(SceneLoader::Pending());
    load.LoadScene();
    // No cover exists in this test, so the request goes straight to the loader and is pending
    // before a frame has run.
    EXPECT_TRUE(SceneLoader::Pending()) << "no fade here: the load starts at once";
    Run(0.2, 0.1);
    EXPECT_EQ(changes, std::vector<std::string>{"Hub"});
}

TEST_F(SceneLoadTest, ARandomListWithNothingToDrawIsRefusedBeforeAnyFade) {
    // Two ways of having nothing to draw: an empty list, and a list whose weights are 0 and -2, as
    // a weight has to be above zero to count.
    for (auto entries : {std::vector<std::pair<std::string, int>>{}, {{"Hub", 0}, {"TutorialCamp", -2}}}) {
        SceneLoadAnimation& cover = Cover();
        Engine::GameObject& go = Engine::GameObject::Create("Random");
        auto& load = go.AddComponent<LoadRandomLocationButton>();
        load._animation = Engine::Ref<SceneLoadAnimation>(&cover);
        for (auto& [scene, weight] : entries) load.SceneName.Values().push_back({scene, weight});
        // The capture starts after the objects are made, so the one error counted comes from Load.
        Engine::LogCapture log;
        load.Load();
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
        EXPECT_FALSE(cover.GetGameObject().ActiveSelf()) << "the screen is never covered for nothing";
        EXPECT_FALSE(SceneLoader::Pending());
        Run(1.0, 0.1);
        EXPECT_TRUE(changes.empty());
    }
}

TEST_F(SceneLoadTest, ARequesterDestroyedDuringItsFadeFreesTheLatch) {
    SceneLoadAnimation& cover = Cover();
    Engine::Button& b = ButtonAt("Go");
    auto& load = b.GetGameObject().AddComponent<LoadSceneButton>();
    load._button = Engine::Ref<Engine::Button>(&b);
    load._mode = LoadSceneButton::LoadMode::ByName;
    load.SceneName = "Hub";
    load.LoadScene();
    // The latch is taken at the request and not at the end of the fade. If the requester's death
    // did not release it, later requests would be ignored.
    EXPECT_TRUE(SceneLoader::Pending());
    Engine::Destroy(b.GetGameObject());
    Run(1.0, 0.1);
    EXPECT_TRUE(changes.empty()) << "the fade's callback finds its button gone";
    EXPECT_FALSE(SceneLoader::Pending());
    // The fade itself runs on the cover and goes to its end, so the cover stays up after the
    // request has been dropped.
    EXPECT_TRUE(cover.GetGameObject().ActiveSelf());
}
}  // namespace
