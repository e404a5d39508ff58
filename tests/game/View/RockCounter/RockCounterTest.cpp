/*
 * Checks two captions that show how many unconverted rocks are left. The tutorial caption takes a
 * list of objects and follows their existence and active state over the frames, while the location
 * caption listens to a container that is given its rocks by Init. Both write a localized text into
 * the shared caption, which the tests read back as a whole string. The location tests run no
 * frames, so the caption has to change within the call that changes the count.
 */
#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/UI/Text.h"
#include "game/Core/StoneGeneration/RandomRockData.h"
#include "game/View/RockCounter/NotReadyRockCounterCaption.h"
#include "game/View/RockCounter/NotReadyRockCounterTutorialCaption.h"
#include "tests/game/View/LocalizedContent.h"
#include "tests/libs/QuovarExtentions/SceneSupport.h"

namespace {
using View::RockCounter::NotReadyRockCounterTutorialCaption;

class RockCounterTest : public QuovarTest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        ViewTest::UseEnglishContent();
        caption = &Engine::GameObject::Create("caption").AddComponent<Engine::Text>();
    }
    // The locale is global, so it is reset after the scene is gone; otherwise the Russian text
    // chosen by one test would carry over to the next.
    void TearDown() override {
        SceneTest::TearDown();
        Engine::LocalizationSettings::Reset();
    }

    Engine::Text* caption = nullptr;
};

TEST_F(RockCounterTest, TutorialCounterCountsRocksThatExistAndAreSwitchedOn) {
    // Maps the names used in "ref" entries to live objects; every rock needs an entry here as well
    // as in the JSON list.
    std::map<std::string, Engine::Object*> objects{{"caption", caption}};
    Engine::Json list = Engine::Json::array();
    std::vector<Engine::GameObject*> rocks;
    for (int i = 0; i < 3; ++i) {
        rocks.push_back(&Engine::GameObject::Create("rock" + std::to_string(i)));
        objects["rock" + std::to_string(i)] = rocks.back();
        list.push_back({{"ref", "rock" + std::to_string(i)}});
    }
    auto& object = Engine::GameObject::CreateInactive("counter");
    auto& counter = object.AddComponent<NotReadyRockCounterTutorialCaption>();
    QuovarTest::SetEditorFields(
        counter,
        {{"_rocks", list},
         {"_caption", {{"ref", "caption"}}},
         {"_text", {{"TableReference", "ui"}, {"TableEntryReference", "rocks_left"}}}},
        objects);
    object.SetActive(true);
    Engine::PlayerLoop::RunFrames(1);
    EXPECT_EQ(caption->GetText(), "Rocks left: 3");
    // Two ways for a rock to drop out, destroyed and merely switched off, each take one from the
    // count: 3 - 1 - 1 = 1.
    Engine::Destroy(*rocks[0]);
    rocks[1]->SetActive(false);
    Engine::PlayerLoop::RunFrames(2);
    EXPECT_EQ(caption->GetText(), "Rocks left: 1");
    // No frame runs before the next check, so the new locale has to rewrite the text at once,
    // using the count already held.
    Engine::LocalizationSettings::SetSelectedLocale("ru");
    EXPECT_EQ(caption->GetText(), "Камней: 1") << "a locale change keeps the count";
}

class LocationCounterTest : public RockCounterTest {
protected:
    void SetUp() override {
        RockCounterTest::SetUp();
        // The container starts without rocks; each test decides whether Init comes before or after
        // the caption is switched on.
        container =
            &Engine::GameObject::Create("container").AddComponent<View::RockCounter::NotReadyRockContiner>();
        for (int i = 0; i < 7; ++i)
            rocks.push_back(&Engine::GameObject::Create("preview" + std::to_string(i))
                                 .AddComponent<Core::CompleteRock::NotReadyRock>());
    }
    // Wires a caption to the container and leaves it on or off as asked. An inactive one has had
    // no chance to see the container's events, which the late-activation test depends on.
    Engine::GameObject& Caption(bool active) {
        auto& object = Engine::GameObject::CreateInactive("counter");
        auto& counter = object.AddComponent<View::RockCounter::NotReadyRockCounterCaption>();
        QuovarTest::SetEditorFields(
            counter,
            {{"_notReadyRockContainer", {{"ref", "container"}}},
             {"_caption", {{"ref", "caption"}}},
             {"_text", {{"TableReference", "ui"}, {"TableEntryReference", "rocks_left"}}}},
            {{"caption", caption}, {"container", container}});
        object.SetActive(active);
        return object;
    }

    View::RockCounter::NotReadyRockContiner* container = nullptr;
    std::vector<Core::CompleteRock::NotReadyRock*> rocks;
};

TEST_F(LocationCounterTest, TheCaptionShowsTheRocksLeftOnceGivenAndAfterEachConversion) {
    // The caption is already on when the rocks arrive, so it has to react to Init and not just
    // read the container on waking.
    Caption(true);
    container->Init(rocks);
    EXPECT_EQ(caption->GetText(), "Rocks left: 7");
    rocks[0]->TriggerConverted();
    EXPECT_EQ(caption->GetText(), "Rocks left: 6");
}

TEST_F(LocationCounterTest, ACaptionSwitchedOnAfterItsContainerWasReadyReadsIt) {
    auto& object = Caption(false);
    container->Init(rocks);
    // Both Init and this conversion happen while the caption is off, so 6 has to be read from the
    // container when it is switched on.
    rocks[0]->TriggerConverted();
    object.SetActive(true);
    EXPECT_EQ(caption->GetText(), "Rocks left: 6");
    object.SetActive(false);
    rocks[1]->TriggerConverted();
    // Switching on a second time has to read the count afresh; the text still says 6 from before.
    object.SetActive(true);
    EXPECT_EQ(caption->GetText(), "Rocks left: 5") << "a conversion missed while off";
}
}  // namespace
