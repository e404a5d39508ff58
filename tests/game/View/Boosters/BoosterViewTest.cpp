/*
 * Checks what the player sees and hears of boosters: pickups that click and hide when tapped, a
 * row of icons with draining clocks, and a description label. SetUp copies two real clips into the
 * test's resource tree and writes the sound assets and icon template that refer to them. The tests
 * start boosters by a tap or by Use, let time pass with Run, and read the audio recorder, the
 * component flags and the image fills. The views follow the fixture's shared container and
 * informator, so the order in which boosters start and views are enabled decides what is shown.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Audio/AudioBackend.h"
#include "engine/Audio/AudioTypes.h"
#include "engine/Physics/CircleCollider2D.h"
#include "engine/Physics/PhysicsTypes.h"
#include "engine/Render/RenderTypes.h"
#include "engine/UI/Text.h"
#include "engine/UI/UITypes.h"
#include "game/View/Boosters/BoosterInfoDescription.h"
#include "game/View/Boosters/NotActiveBoosters.h"
#include "game/View/Boosters/TimeBoosterIcon.h"
#include "game/View/RegisterTypes.h"
#include "tests/game/Core/Boosters/BoosterFixture.h"

using namespace View::Boosters;
using Core::Boosters::TimeBooster;

namespace {
constexpr const char* PICK = "art/audio/sfx/booster_pick.wav";
constexpr const char* END = "art/audio/sfx/booster_end.wav";

// The boosters' world plus the game's two booster clips, the scene's booster audio source and an icon
// template with an icon image and a clock image.
class BoosterViewTest : public BoosterTest::BoosterFixture {
protected:
    void SetUp() override {
        BoosterFixture::SetUp();
        Engine::RegisterAudioTypes();
        Engine::RegisterPhysicsTypes();
        Engine::RegisterRenderTypes();
        Engine::RegisterUITypes();
        View::RegisterTypes();
        Engine::Audio::SetBackend(nullptr);
        const char* source = std::getenv("VASTREL_SOURCE_DIR");
        // A path cannot be built from a null pointer, so setup stops here when the variable is not
        // set.
        ASSERT_NE(source, nullptr);
        // copy_file without options fails if the target exists, so this relies on root holding
        // neither clip yet.
        for (const char* clip : {PICK, END}) {
            std::filesystem::create_directories((root / clip).parent_path());
            std::filesystem::copy_file(std::filesystem::path(source) / "data" / clip, root / clip);
        }
        // ClickOnly has no end clips and Both has click and end clips, so a test can tell silence
        // caused by the asset from a clip that was not played.
        WriteAsset("Boosters/ClickOnly",
                   std::string(R"({"type": "BoosterSound", "_boosterClicked": [")") + PICK + R"("]})");
        WriteAsset("Boosters/Both", std::string(R"({"type": "BoosterSound", "_boosterClicked": [")") + PICK +
                                        R"("], "_boosterEnded": [")" + END + R"("]})");
        // The view finds its images by the names Icon and Clock. The icon row test reads the clock
        // as the second child, so the order of the children matters too.
        Write("resources/Prefabs/UI/BoosterIcon.json", R"({"name": "BoosterIcon", "active": false,
            "components": [{"type": "TimeBoosterIcon", "_icon": {"ref": "Icon"}, "_clock": {"ref": "Clock"}}],
            "children": [{"name": "Icon", "components": [{"type": "Image"}]},
                         {"name": "Clock", "components": [{"type": "Image"}]}]})");
    }
    // Called by the tests that expect sound; one test leaves it out on purpose to have a scene
    // without a booster audio source.
    void WithSceneSource() {
        Engine::GameObject& go = Engine::GameObject::Create("Booster sounds");
        go.AddComponent<BoosterAudioSource>().SetAudioSource(&go.AddComponent<Engine::AudioSource>());
    }
    // A lying pickup of a timed booster: sprite, circle, tap target and view.
    NotActiveTimeBooster& Pickup(TimeBooster& booster, const char* sound) {
        Engine::GameObject& go = booster.GetGameObject();
        auto& view = go.AddComponent<NotActiveTimeBooster>();
        view.Setup(&go.AddComponent<Engine::SpriteRenderer>(), &booster,
                   &go.AddComponent<Engine::CircleCollider2D>(),
                   &go.AddComponent<Core::InteractSystem::Interacteble>(),
                   sound ? Engine::Resources::Load<BoosterSound>(sound) : nullptr);
        return view;
    }
    // Clips are recorded under their file's stem.
    static int Played(const char* clip) {
        // For PICK the stem is "booster_pick": folders and extension are dropped.
        return Engine::Audio::Recorder()->CountOf(std::filesystem::path(clip).stem().string());
    }
};

TEST_F(BoosterViewTest, ATapPlaysTheClickUsesTheBoosterAndHidesThePickupWhileItRuns) {
    WithSceneSource();
    TimeBooster& booster = Heavy("Heavy", 10);
    Pickup(booster, "Boosters/ClickOnly");
    Engine::GameObject& go = booster.GetGameObject();
    go.GetComponent<Core::InteractSystem::Interacteble>()->Interact();
    EXPECT_EQ(Played(PICK), 1);
    EXPECT_EQ(Running(), std::vector<std::string>{"Heavy"});
    // Pickup and booster share one GameObject, so hiding is checked on the sprite and the
    // collider, one by one, while the booster on the same object goes on running.
    EXPECT_FALSE(go.GetComponent<Engine::SpriteRenderer>()->IsEnabled());
    EXPECT_FALSE(go.GetComponent<Engine::CircleCollider2D>()->IsEnabled()) << "no longer tappable";
    // Half a second more than the booster's 10 s, so that it has surely ended.
    Run(10.5);
    EXPECT_EQ(journal, std::vector<std::string>{"Heavy ended"});
    EXPECT_EQ(Played(END), 0) << "the sound asset has no end clips";
}

TEST_F(BoosterViewTest, TheEndOfATimedBoosterPlaysItsEndClip) {
    WithSceneSource();
    TimeBooster& booster = Heavy("Heavy", 10);
    Pickup(booster, "Boosters/Both");
    booster.GetGameObject().GetComponent<Core::InteractSystem::Interacteble>()->Interact();
    Run(10.5);
    EXPECT_EQ(Played(END), 1);
}

// With no booster audio source in the scene the click used to dereference nothing before the use.
TEST_F(BoosterViewTest, WithoutASceneAudioSourceABoosterIsStillUsedInSilence) {
    Engine::GameObject& go = Engine::GameObject::Create("Toolkit");
    auto& booster = go.AddComponent<Core::Boosters::SingleUseBooster>();
    booster.Setup(grip, informator);
    int used = 0;
    connections.push_back(booster.Used().AddListener([&](Core::Boosters::SingleUseBooster*) { ++used; }));
    auto& tap = go.AddComponent<Core::InteractSystem::Interacteble>();
    go.AddComponent<NotActiveSingleUseBooster>().Setup(
        &booster, &tap, Engine::Resources::Load<BoosterSound>("Boosters/Both"));
    tap.Interact();
    EXPECT_EQ(used, 1);
    // The Both asset does have a click clip, so a count of 0 comes from the absent audio source
    // and not from an empty list.
    EXPECT_EQ(Played(PICK), 0);
}

TEST_F(BoosterViewTest, TheIconRowFollowsTheRunningBoostersAndItsClocksDrain) {
    TimeBooster& first = Heavy("First", 10);
    TimeBooster& second = Heavy("Second", 20);
    // Both boosters start before the row exists, so their icons can only come from reading the
    // container when the row is enabled, not from a start event.
    first.Use();
    second.Use();
    Engine::GameObject& row = Engine::GameObject::CreateInactive("Icons");
    // A child that was under the row before the creator was set up; it must not survive next to
    // the icons.
    Engine::GameObject::Create("Stale icon", &row.GetTransform());
    auto& creator = row.AddComponent<TimeBoosterIconCreator>();
    creator.Setup("Prefabs/UI/BoosterIcon", container, &row.GetTransform());
    row.SetActive(true);
    EXPECT_EQ(creator.IconCount(), 2u) << "built from the running boosters";
    Run(5);
    std::vector<float> fills;
    for (const auto& child : row.Children())
        if (child->GetComponent<TimeBoosterIcon>() != nullptr)
            fills.push_back(child->Children()[1]->GetComponent<Engine::Image>()->GetFillAmount());
    ASSERT_EQ(fills.size(), 2u) << "the stale child is gone";
    // After 5 s the first booster has 5 of 10 s left, a fill of 0.5, and the second 15 of 20 s, a
    // fill of 0.75. The tolerance of 0.03 allows for frame steps: 0.3 s on the first clock and 0.6
    // s on the second.
    EXPECT_NEAR(fills[0], 0.5f, 0.03f);
    EXPECT_NEAR(fills[1], 0.75f, 0.03f);

    // Now 10.5 s have passed: the 10 s booster is over and the 20 s one has about 9.5 s left.
    Run(5.5);
    EXPECT_EQ(creator.IconCount(), 1u) << "the ended booster's icon is removed";
    // Counts children of every kind, so neither the removed icon nor the stale child may remain.
    EXPECT_EQ(row.Children().size(), 1u);
    Heavy("Third", 10).Use();
    EXPECT_EQ(creator.IconCount(), 2u);
    // No time passes from here on, so the second, third and fourth boosters all run to the end of
    // the test. The count stays at 2 while the row is off and becomes 3 when enabling reads the
    // container again.
    row.SetActive(false);
    Heavy("Fourth", 10).Use();
    EXPECT_EQ(creator.IconCount(), 2u) << "a disabled row does not listen";
    row.SetActive(true);
    EXPECT_EQ(creator.IconCount(), 3u) << "and catches up when enabled";
}

TEST_F(BoosterViewTest, TheDescriptionShowsTheTextOfTheBoosterJustUsed) {
    grip->SetDescription("boosters", "booster.iron_grip");
    Engine::GameObject& go = Engine::GameObject::Create("Description");
    auto& label = go.AddComponent<Engine::Text>();
    auto& description = go.AddComponent<BoosterInfoDescription>();
    description.Setup(&label, informator);
    int shown = 0;
    connections.push_back(description.TextShown().AddListener([&] { ++shown; }));
    Immortal("Grip", grip, 10).Use();
    EXPECT_EQ(label.GetText(), grip->Description());
    // Without this line a description that resolved to nothing would pass the comparison above as
    // two equal empty strings.
    EXPECT_FALSE(label.GetText().empty());
    EXPECT_EQ(shown, 1);
}
}  // namespace
