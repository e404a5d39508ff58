/*
 * Checks the transform arithmetic against results worked out by hand: parent and child
 * composition, Euler angles, and rotation in world or own axes. Expected values follow from
 * scaling first, then rotating, then moving.
 */
#include "engine/Core/Transform.h"

#include <gtest/gtest.h>

#include "engine/Core/GameObject.h"
#include "tests/engine/Core/CoreFixture.h"

namespace {
using namespace Engine;

class TransformTest : public EngineTest::CoreTest {};

// Compares with a tolerance, because rotations in float do not land exactly on whole numbers.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(TransformTest, WorldPoseComposesParentScaleRotationAndPosition) {
    Transform& parent = GameObject::Create("p").GetTransform();
    Transform& child = GameObject::Create("c", &parent).GetTransform();
    parent.SetPosition({1, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    child.SetLocalPosition({0, 0, 1});
    // Scale makes (0, 0, 1) into (0, 0, 2), the 90 degree turn about y takes it to (2, 0, 0), and
    // the parent's position adds 1.
    ExpectNear(child.GetPosition(), {3, 0, 0});
    ExpectNear(parent.TransformPoint({0, 1, 0}), {1, 2, 0});
    // The same steps undone in reverse: (3, 0, 0) less the position is (2, 0, 0), turned back (0,
    // 0, 2), halved (0, 0, 1).
    ExpectNear(parent.InverseTransformPoint({3, 0, 0}), {0, 0, 1});
    // Moving the parent moves the cached child pose too.
    parent.SetPosition({0, 0, 0});
    ExpectNear(child.GetPosition(), {2, 0, 0});
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    struct Case {
        glm::vec3 degrees;
    };
    // Angles are expected back between 0 and 360, so 350 must not return as -10.
    for (Case c : {Case{{10, 20, 30}}, Case{{0, 270, 0}}, Case{{45, 0, 300}}, Case{{350, 10, 5}}}) {
        Transform& t = GameObject::Create("t").GetTransform();
        t.SetEulerAngles(c.degrees);
        ExpectNear(t.GetEulerAngles(), c.degrees, 1e-2f);
    }
}

TEST_F(TransformTest, RotateInWorldSpaceTurnsAboutWorldAxes) {
    Transform& t = GameObject::Create("t").GetTransform();
    t.SetEulerAngles({90, 0, 0});
    t.Rotate({0, 90, 0}, Space::World);
    // The pitch takes y to z, and the later turn about the world's y takes z to x.
    ExpectNear(t.GetRotation() * glm::vec3(0, 1, 0), {1, 0, 0});
    Transform& self = GameObject::Create("s").GetTransform();
    self.SetEulerAngles({90, 0, 0});
    self.Rotate({0, 90, 0}, Space::Self);
    // About its own axes the new turn acts first and leaves y alone; the pitch then takes y to z.
    ExpectNear(self.GetRotation() * glm::vec3(0, 1, 0), {0, 0, 1});
}
}  // namespace
