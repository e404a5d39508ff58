/*
 * Drives the health displays with real `StandardHealth` objects and reads back what they show. The
 * heart tests share a row in which the output turns a health into a whole number and the container
 * shows that many hearts, reusing hidden ones. The slider test stands apart and follows one bar
 * through damage, disabling, re-enabling and an infinite health. In both, the display is built
 * inactive, gets its fields, and is then switched on and given a target.
 */
#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/UI/Slider.h"
#include "game/Core/Health/StandardHealth.h"
#include "game/View/Health/HealthOutputs.h"
#include "game/View/RegisterTypes.h"
#include "tests/libs/QuovarExtentions/SceneSupport.h"

namespace {
using namespace View::Health;
using Korvath::Vastrel::Stones::StandardHealth;
using QuovarTest::SetEditorFields;

// A heart row under a spawn object, from an inactive heart template.
class HeartsTest : public QuovarTest::SceneTest {
protected:
    // The row stays inactive until the container knows its spawn point and heart template, because
    // it makes its first hearts when it wakes.
    void SetUp() override {
        SceneTest::SetUp();
        View::RegisterTypes();
        auto& heart = Engine::GameObject::CreateInactive("Heart");
        heart.AddComponent<WholeHeart>();
        auto& spawn = Engine::GameObject::Create("Spawn");
        auto& row = Engine::GameObject::CreateInactive("Row");
        container = &row.AddComponent<WholeHeartContainer>();
        output = &row.AddComponent<WholeHeartOutput>();
        SetEditorFields(*container,
                        {{"heartsSpawn", {{"ref", "Spawn"}}}, {"heart_PREFAB", {{"ref", "Heart"}}}},
                        {{"Spawn", &spawn.GetTransform()}, {"Heart", heart.GetComponent<WholeHeart>()}});
        row.SetActive(true);
    }
    // Returns pointers and not a count, so a test can tell which heart came back and in what
    // order.
    std::vector<WholeHeart*> Shown() const {
        std::vector<WholeHeart*> shown;
        for (const auto& heart : container->ActiveHearts()) shown.push_back(heart.Get());
        return shown;
    }

    WholeHeartContainer* container = nullptr;
    WholeHeartOutput* output = nullptr;
};

TEST_F(HeartsTest, HeartsAreTheWholeHealthCappedByTheWholeMaximum) {
    struct Case {
        float max, value;
        int hearts;
    };
    // Both numbers are cut, not rounded, and the smaller one wins: 4.7 of 5 gives 4, 6 of 3 gives
    // 3, and 2.9 of 2.9 gives 2.
    const Case cases[] = {
        {5, 4.7f, 4},
        {5, 5, 5},
        {3, 6, 3},
        {2.9f, 2.9f, 2},
        // Infinite or NaN values cannot be cut to a whole number: the row shows at most its cap.
        {INFINITY, 7, 7},
        {INFINITY, INFINITY, WholeHeartContainer::MAX_HEARTS},
        {NAN, 3, 0},
        {5, NAN, 0},
        {1e9f, 1e9f, WholeHeartContainer::MAX_HEARTS},
    };
    for (const Case& c : cases) {
        StandardHealth health(c.max, c.value);
        output->SetTarget(health);
        EXPECT_EQ(container->Value(), c.hearts) << c.max << " / " << c.value;
        // `health` ends with this pass of the loop, so the output is detached first and the next
        // case starts without a target.
        output->ClearTarget();
    }
    // `HeartCount` includes hidden hearts, so this bounds what the huge and infinite cases made,
    // not just what is shown now.
    EXPECT_LE(container->HeartCount(), WholeHeartContainer::MAX_HEARTS);
    // Goes past the output to the container itself, which has to clamp a negative value to 0 on
    // its own.
    container->SetMaxHealth(5);
    container->SetValue(-1);
    EXPECT_EQ(container->Value(), 0);
}

TEST_F(HeartsTest, HiddenHeartsComeBackInTheOrderTheyWereHidden) {
    EXPECT_EQ(container->HeartCount(), WholeHeartContainer::PREMADE_HEARTS);
    StandardHealth health(6, 6);
    output->SetTarget(health);
    ASSERT_EQ(container->Value(), 6);
    EXPECT_EQ(container->HeartCount(), 6) << "three made in advance, three new";
    std::vector<WholeHeart*> all = Shown();

    // 6 - 4 leaves two hearts, the first two of the row.
    health.GetDamage(4);
    EXPECT_THAT(Shown(), ::testing::ElementsAre(all[0], all[1])) << "the last shown go first";
    // Negative damage heals: 2 + 4 brings the health back to 6.
    health.GetDamage(-4);
    // Hidden were 5, 4, 3, 2 in that order; they return in it.
    EXPECT_THAT(Shown(), ::testing::ElementsAre(all[0], all[1], all[5], all[4], all[3], all[2]));
    EXPECT_EQ(container->HeartCount(), 6) << "hearts are reused, never made again";
}

TEST_F(HeartsTest, ADisplayLetsGoOfAHealthThatIsGone) {
    auto health = std::make_unique<StandardHealth>(4, 3);
    output->SetTarget(*health);
    ASSERT_EQ(output->Target(), health.get());
    // The health is destroyed while the display is off, so the display cannot learn of it from a
    // change and has to notice on waking that the target is gone.
    output->GetGameObject().SetActive(false);
    health.reset();
    output->GetGameObject().SetActive(true);  // re-enabling would refresh from the target
    EXPECT_EQ(output->Target(), nullptr);
    EXPECT_EQ(container->Value(), 3) << "what it showed stays";
}

TEST(SliderOutput, FollowsItsTargetWhileEnabled) {
    // There is no scene fixture here, so the test clears the player loop itself, before and after.
    Engine::PlayerLoop::Reset();
    auto& background = Engine::GameObject::Create("Background");
    auto& object = Engine::GameObject::CreateInactive("Bar");
    auto& slider = object.AddComponent<Engine::Slider>();
    auto& output = object.AddComponent<SliderHealthOutput>();
    SetEditorFields(output, {{"background", {{"ref", "Background"}}}}, {{"Background", &background}});
    object.SetActive(true);

    StandardHealth health(10, 8);
    output.SetTarget(health);
    EXPECT_EQ(slider.GetMaxValue(), 10);
    EXPECT_EQ(slider.GetValue(), 8);
    // 8 - 3 = 5 arrives while the bar is on. The later hit brings the health to 4 unseen, and the
    // slider catches up when the bar is enabled again.
    health.GetDamage(3);
    EXPECT_EQ(slider.GetValue(), 5);

    object.SetActive(false);
    health.GetDamage(1);
    EXPECT_EQ(slider.GetValue(), 5) << "disabled displays do not follow";
    object.SetActive(true);
    EXPECT_EQ(slider.GetValue(), 4) << "enabling refreshes from the target";

    output.SetVisible(false);
    EXPECT_FALSE(background.ActiveSelf());
    // Infinity divided by infinity is not a number, so a full bar cannot come from a plain ratio.
    // The check compares value with maximum and leaves open which maximum the slider uses.
    StandardHealth immortal(INFINITY, INFINITY);
    output.SetTarget(immortal);
    EXPECT_EQ(slider.GetValue(), slider.GetMaxValue()) << "an immortal health shows full";
    Engine::PlayerLoop::Reset();
}
}  // namespace
