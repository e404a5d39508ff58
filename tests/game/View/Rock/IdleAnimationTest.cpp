/*
 * Drives the idle rotation and vibration animations frame by frame and reads the angle or scale of
 * the rocks' pictures. Rocks builds the rocks, Animation makes a sleeping animation object, and
 * Init hands it the rocks and switches it on. Run then advances a fixed-step clock, so every
 * expected moment is counted from Init, with the motion itself starting one second later. The last
 * test repeats the check with real impostors loaded from the content folder.
 */
#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Paths.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Data/SceneFile.h"
#include "game/Core/Icons/RockMimics.h"
#include "game/Core/StoneGeneration/RandomRockData.h"
#include "game/Setup/GameSetup.h"
#include "game/View/Animations/RotationAnimation.h"
#include "tests/libs/QuovarExtentions/SceneSupport.h"

namespace {
using Core::CompleteRock::NotReadyRock;
using View::Animations::RotationAnimation;
using View::Animations::VibrationAnimation;

// The impostor of a lying rock: its picture is the child "Picture".
class FakePicture final : public Engine::Component, public View::Rock::IRockPicture {
public:
    // Takes child 0, so the picture has to be the rock's first child.
    Engine::Transform* SpriteRendererParent() const override {
        return &GetTransform().GetChild(0)->GetGameObject().GetTransform();
    }
};

class IdleAnimationTest : public QuovarTest::SceneTest {
protected:
    // n preview rocks, each with an impostor and a picture.
    void Rocks(int n) {
        // Each pass adds one entry to all three lists, so pictures[i], impostors[i] and rocks[i]
        // belong to the same rock as long as a test calls this once.
        for (int i = 0; i < n; ++i) {
            auto& rock = Engine::GameObject::Create("rock" + std::to_string(i));
            Engine::GameObject::Create("Picture", &rock.GetTransform());
            pictures.push_back(&rock.GetTransform().GetChild(0)->GetGameObject().GetTransform());
            impostors.push_back(&rock.AddComponent<FakePicture>());
            rocks.push_back(&rock.AddComponent<NotReadyRock>());
        }
    }
    // Returns the animation on an object that is still inactive, so endIn is set before it wakes.
    // The test wakes it through Init or SetActive(true). An endIn of 0 means the animation has no
    // end.
    template <class T>
    T& Animation(float endIn = 0) {
        auto& object = Engine::GameObject::CreateInactive("Idle animation");
        auto& animation = object.AddComponent<T>();
        QuovarTest::SetEditorFields(animation, {{"endIn", endIn}});
        return animation;
    }
    // Rounds to the nearest whole frame, since a quotient such as 0.95 / 0.05 may land just under
    // 19 and a plain cast would then lose a frame.
    void Run(double seconds, double step = 0.05) {
        Engine::PlayerLoop::RunFrames(static_cast<int>(seconds / step + 0.5), step);
    }
    // Euler angles may come back as 0 to 360, so a turn to the right would read as 358.5; this
    // maps it to -1.5 and lets the tests compare signed tilts.
    static float AngleZ(const Engine::Transform& t) {
        float z = t.GetEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    static float Scale(const Engine::Transform& t) { return t.GetLocalScale().x; }

    std::vector<Engine::Transform*> pictures;
    std::vector<FakePicture*> impostors;
    std::vector<NotReadyRock*> rocks;
};

TEST_F(IdleAnimationTest, WokenWithoutRocksItSaysSoAndSwitchesItselfOff) {
    Engine::LogCapture log;
    auto& animation = Animation<RotationAnimation>();
    // Activated directly, without Init, so it wakes with no rocks to animate.
    animation.GetGameObject().SetActive(true);
    EXPECT_TRUE(log.Contains("component need initialize before use!"));
    EXPECT_FALSE(animation.GetGameObject().ActiveSelf());
}

TEST_F(IdleAnimationTest, TheWiggleStartsAfterASecondSwingsAndAStopLeavesTheTilt) {
    Rocks(2);
    auto& wiggle = Animation<RotationAnimation>();
    wiggle.Init(rocks);
    ASSERT_TRUE(wiggle.GetGameObject().ActiveSelf()) << "Init switches the object on";
    // 19 frames end at 0.95 s, just short of the one-second delay; the two frames after that reach
    // 1.05 s and cross it.
    Run(0.95);
    EXPECT_FALSE(wiggle.IsAnimating());
    Run(0.1);
    EXPECT_TRUE(wiggle.IsAnimating());
    // Now 4.05 s after Init and about 3 s into the motion, where the first swing is at its far
    // end. Three more seconds bring the opposite end.
    Run(3);
    EXPECT_NEAR(AngleZ(*pictures[0]), -1.5f, 0.05f) << "first swing to the right";
    EXPECT_NEAR(AngleZ(*pictures[1]), -1.5f, 0.05f);
    Run(3);
    EXPECT_NEAR(AngleZ(*pictures[0]), 1.5f, 0.05f) << "then to the left";
    // One second past the left end the picture is somewhere on its way back, so the angle kept by
    // the stop is neither an extreme nor zero.
    Run(1);
    float tilt = AngleZ(*pictures[0]);
    wiggle.SetEnabled(false);
    Run(2);
    EXPECT_FLOAT_EQ(AngleZ(*pictures[0]), tilt) << "a stop keeps the angle reached";
    EXPECT_NE(tilt, 0);
}

TEST_F(IdleAnimationTest, EndInStopsTheAnimationThatLongAfterItsStart) {
    Rocks(1);
    auto& never = Animation<VibrationAnimation>(0);
    never.Init(rocks);
    auto& soon = Animation<VibrationAnimation>(2);
    soon.Init(rocks);
    // Both start at 1 s. With endIn 2 the end falls at 3 s: at 2.95 s the animation still runs,
    // and at 3.15 s it has stopped.
    Run(1.05);
    EXPECT_TRUE(never.IsAnimating());
    EXPECT_TRUE(soon.IsAnimating());
    Run(1.9);
    EXPECT_TRUE(soon.IsAnimating());
    Run(0.2);
    EXPECT_FALSE(soon.IsAnimating());
    // Over 30 s past the point where the other one ended, endIn 0 still has not stopped it.
    Run(30);
    EXPECT_TRUE(never.IsAnimating());
}

TEST_F(IdleAnimationTest, ThePulseRunsFromBothEndsToTheMiddleAndBackThenRepeats) {
    Rocks(4);
    auto& pulse = Animation<VibrationAnimation>();
    pulse.Init(rocks);
    // Uses up the starting delay, so the peak times below count from the start of the motion.
    Run(1.0);
    // Peaks of the pairs (3, 0), (2, 1), (1, 2), (0, 3) at 0.3, 0.9, 1.5 and 2.1 s after the start.
    struct Peak {
        double at;
        std::vector<int> big;
    };
    // The last entry is the first pair again: one round lasts 2.4 s, and 0.3 + 2.4 = 2.7.
    // Neighbouring peaks share a pair because the way back begins with the pair that ended the way
    // in.
    const Peak peaks[] = {{0.3, {0, 3}}, {0.9, {1, 2}}, {1.5, {1, 2}}, {2.1, {0, 3}}, {2.7, {0, 3}}};
    double now = 0;
    for (const Peak& peak : peaks) {
        // Peak times are absolute while Run takes a duration, so only the difference is run: 6
        // frames to the first peak, then 12 to each later one.
        Run(peak.at - now);
        now = peak.at;
        SCOPED_TRACE(peak.at);
        for (int i = 0; i < 4; ++i) {
            bool big = std::find(peak.big.begin(), peak.big.end(), i) != peak.big.end();
            EXPECT_NEAR(Scale(*pictures[i]), big ? 1.1f : 1.0f, 0.01f) << "picture " << i;
        }
    }
    pulse.SetEnabled(false);
    for (Engine::Transform* picture : pictures) EXPECT_EQ(Scale(*picture), 1) << "a stop restores the scale";
}

TEST_F(IdleAnimationTest, ASecondInitChangesNothing) {
    Rocks(3);
    auto& pulse = Animation<VibrationAnimation>();
    pulse.Init(std::vector<NotReadyRock*>{rocks[0], rocks[1]});
    // The second list holds three rocks, so a count of 2 shows that it neither replaced nor
    // extended the first.
    pulse.Init(rocks);
    EXPECT_EQ(pulse.PictureCount(), 2);
}

TEST_F(IdleAnimationTest, APickedOrDestroyedRockLeavesTheAnimationAtOnce) {
    Rocks(3);
    auto& pulse = Animation<VibrationAnimation>();
    pulse.Init(rocks);
    Run(1.2);
    ASSERT_TRUE(pulse.IsAnimating());
    // Picked: the impostor goes, the rock (and its picture) stay; destroyed: everything goes.
    Engine::Destroy(*impostors[0]);
    // pictures[2] is a child of this rock and goes with it, so the checks below read pictures[0]
    // alone.
    Engine::Destroy(rocks[2]->GetGameObject());
    Run(0.1);
    EXPECT_EQ(pulse.PictureCount(), 1);
    EXPECT_EQ(Scale(*pictures[0]), 1) << "the picked rock is left at its own scale";
    Run(0.3);
    EXPECT_EQ(Scale(*pictures[0]), 1) << "and no longer driven";
    // One rock of three is enough to keep the animation running.
    Run(2);
    EXPECT_TRUE(pulse.IsAnimating());
}

TEST_F(IdleAnimationTest, RocksWithoutAnImpostorAreLeftOut) {
    Rocks(1);
    auto& plain = Engine::GameObject::Create("plain rock");
    auto* bare = &plain.AddComponent<NotReadyRock>();
    auto& wiggle = Animation<RotationAnimation>();
    // The rock without an impostor comes first, so leaving it out must not end the search for the
    // others.
    wiggle.Init(std::vector<NotReadyRock*>{bare, rocks[0]});
    EXPECT_EQ(wiggle.PictureCount(), 1);
    Run(5);
    EXPECT_TRUE(wiggle.IsAnimating());
}

// The location's own impostors: previews from the shipped template, drawn as their pictures.
TEST_F(IdleAnimationTest, TheWiggleTurnsTheImpostorsAndAPickedRockTakesItsTurnAndLeaves) {
    const char* source = std::getenv("VASTREL_SOURCE_DIR");
    // The template is read from the source tree's data folder, so without that path the test is
    // skipped rather than failed.
    if (source == nullptr) GTEST_SKIP() << "VASTREL_SOURCE_DIR is not set";
    Game::RegisterAllTypes();
    // The content folder is a global setting, so the old one is kept and put back at the end.
    std::filesystem::path previous = Engine::Paths::ContentFolder();
    Engine::Paths::SetContentFolder(std::filesystem::path(source) / "data");
    std::vector<View::Rock::RockMimics*> mimics;
    std::vector<NotReadyRock*> previews;
    for (int i = 0; i < 2; ++i) {
        Engine::GameObject* copy = Engine::Templates::Instantiate("Prefabs/Rocks/Preview");
        ASSERT_NE(copy, nullptr);
        copy->GetTransform().SetPosition({3.0f * static_cast<float>(i), 0, 0});
        mimics.push_back(copy->GetComponent<View::Rock::RockMimics>());
        previews.push_back(copy->GetComponent<NotReadyRock>());
        mimics.back()->TakeScreenshot();
        ASSERT_TRUE(mimics.back()->IsShown());
    }
    auto& wiggle = Animation<RotationAnimation>();
    wiggle.Init(previews);
    ASSERT_EQ(wiggle.PictureCount(), 2);
    // 1.5 s into the motion, on the way to the right end at -1.5, so the tilt is already well
    // below -0.5.
    Run(2.5);
    Engine::Transform& picture = mimics[0]->SpriteRenderer()->GetTransform();
    float tilt = AngleZ(picture);
    EXPECT_LT(tilt, -0.5f) << "the picture swings";
    EXPECT_EQ(AngleZ(previews[0]->GetTransform()), 0) << "not the rock behind it";

    // Picked: the rock takes the picture's turn and the animation lets it go.
    Engine::GameObject& rock = previews[0]->GetGameObject();
    // The tilt was copied into a float beforehand, as the picture may no longer be read once its
    // impostor is destroyed. The rock stood at angle 0 until now, so a matching angle can only
    // have come from the picture.
    mimics[0]->Destroy();
    EXPECT_NEAR(AngleZ(rock.GetTransform()), tilt, 0.01f);
    Run(0.1);
    EXPECT_EQ(wiggle.PictureCount(), 1);
    Run(1);
    EXPECT_NEAR(AngleZ(rock.GetTransform()), tilt, 0.01f) << "no longer driven";
    Engine::Paths::SetContentFolder(previous);
}
}  // namespace
