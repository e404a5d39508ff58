/*
 * Checks two components that randomise the rotation or scale of their game object, axis by axis,
 * each axis having a switch and a range. The object is created and given its transform, the
 * component is added and its fields are set, and then one player loop frame applies the draw. Axes
 * that are switched off must come through unchanged.
 */
#include <gmock/gmock.h>

#include "engine/Core/GameObject.h"
#include "engine/Core/Random.h"
#include "libs/QuovarExtentions/Random/RandomRotate.h"
#include "libs/QuovarExtentions/Random/RandomScale.h"
#include "tests/libs/QuovarExtentions/SceneSupport.h"

namespace {
using QuovarExtentions::Random::RandomRotate;
using QuovarExtentions::Random::RandomScale;
using QuovarTest::SetEditorFields;

class RandomAxesTest : public QuovarTest::SceneTest {};

// The tolerance absorbs float rounding in angles that are set on a transform and read back.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(RandomAxesTest, DefaultsAreOffWithTheirRanges) {
    RandomRotate rotate;
    RandomScale scale;
    EXPECT_FALSE(rotate.RandomX || rotate.RandomY || rotate.RandomZ || scale.RandomX || scale.RandomY || scale.RandomZ);
    for (const auto* range : {&rotate.X, &rotate.Y, &rotate.Z}) {
        EXPECT_EQ(range->Min, 0);
        EXPECT_EQ(range->Max, 360);
    }
    for (const auto* range : {&scale.X, &scale.Y, &scale.Z}) {
        EXPECT_EQ(range->Min, 0.5f);
        EXPECT_EQ(range->Max, 2);
    }
}

TEST_F(RandomAxesTest, RotateSetsTheChosenWorldAnglesBeforeTheFirstFrameAndKeepsTheOthers) {
    auto& object = Engine::GameObject::Create("fossil");
    object.GetTransform().SetEulerAngles({10, 30, 20});
    auto& rotate = object.AddComponent<RandomRotate>();
    // Equal bounds make the draw certain: 45 to 45 can give only 45, so this test needs no seed.
    SetEditorFields(rotate, {{"RandomY", true}, {"Y", {{"Max", 45}, {"Min", 45}}}});
    // Adding the component has not turned the object yet. The fields can therefore still be set
    // after AddComponent, as long as that happens before the frame runs.
    ExpectNear(object.GetTransform().GetEulerAngles(), {10, 30, 20});

    Engine::PlayerLoop::RunFrame();
    ExpectNear(object.GetTransform().GetEulerAngles(), {10, 45, 20});
}

TEST_F(RandomAxesTest, RotateWithoutAxesLeavesTheRotationUntouched) {
    auto& object = Engine::GameObject::Create("fossil");
    // A turn about a tilted axis would hardly survive a trip through Euler angles bit for bit, so
    // the exact comparison below also catches a component that merely writes the same rotation
    // back.
    const glm::quat rotation = glm::angleAxis(1.0f, glm::normalize(glm::vec3(1, 2, 3)));
    object.GetTransform().SetRotation(rotation);
    object.AddComponent<RandomRotate>();
    Engine::PlayerLoop::RunFrame();
    EXPECT_EQ(object.GetTransform().GetRotation(), rotation);
}

TEST_F(RandomAxesTest, ScaleDrawsTheChosenAxesFromTheirRanges) {
    Engine::Random::InitState(3);
    for (int i = 0; i < 50; ++i) {
        auto& object = Engine::GameObject::Create("stone");
        object.GetTransform().SetLocalScale({3, 3, 3});
        auto& scale = object.AddComponent<RandomScale>();
        scale.RandomX = scale.RandomZ = true;
        // X keeps its default range of 0.5 to 2 and Z is narrowed to 1 to 1.5. The starting scale
        // of 3 lies outside both, so an axis that was never drawn fails its check.
        scale.Z = {1, 1.5f};
        Engine::PlayerLoop::RunFrame();
        glm::vec3 s = object.GetTransform().GetLocalScale();
        EXPECT_TRUE(scale.X.Contains(s.x)) << s.x;
        EXPECT_EQ(s.y, 3) << "an axis that is off keeps its scale";
        EXPECT_TRUE(scale.Z.Contains(s.z)) << s.z;
    }
}
}  // namespace
