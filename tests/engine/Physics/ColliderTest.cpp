/*
 * Asks single colliders about points, rays and bounds, and checks that the answers follow the
 * transform, the size settings and the convex switch. The fixture's helpers place the shapes, then
 * a test changes a property and queries again at once, with no frame in between. Mesh tests use an
 * L block because its notch tells the exact surface from its convex hull.
 */
#include "engine/Physics/Collider.h"

#include "engine/Physics/CapsuleCollider.h"
#include "tests/engine/Physics/PhysicsFixture.h"

using namespace Engine;
using PhysicsTest::PhysicsFixture;
namespace GF = GeometryFixtures;

namespace {
class ColliderTest : public PhysicsFixture {};
}  // namespace

TEST_F(ColliderTest, ContainsPointInsideOutsideAndInAConcaveNotch) {
    MeshCollider& l = Mesh("L", GF::LBlock(), {10, 0, 0});
    BoxCollider& box = Box("Box", {0, 0, 0}, {2, 2, 2});
    SphereCollider& sphere = Sphere("Sphere", {0, 5, 0}, 1);
    struct Case {
        const char* name;
        const Collider* collider;
        glm::vec3 point;
        bool inside;
    };
    // The L stands at x = 10, so its notch is near (11.5, 1.5): within the bounding box but
    // outside the solid. The last sphere point is 0.8 off the centre in x and y, about 1.13 away,
    // so it too is in the box but beyond the radius of 1.
    const Case cases[] = {
        {"L arm", &l, {10.5f, 1.5f, 0.5f}, true},
        {"L base", &l, {11.5f, 0.5f, 0.5f}, true},
        {"L notch", &l, {11.5f, 1.5f, 0.5f}, false},
        {"L below", &l, {10.5f, -1.0f, 0.5f}, false},
        {"L beside", &l, {10.5f, 0.5f, 1.5f}, false},
        {"box centre", &box, {0, 0, 0}, true},
        {"box corner", &box, {0.9f, 0.9f, -0.9f}, true},
        {"box out", &box, {1.1f, 0, 0}, false},
        {"sphere in", &sphere, {0, 5.9f, 0}, true},
        {"sphere out", &sphere, {0.8f, 5.8f, 0}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.collider->ContainsPoint(c.point), c.inside) << c.name;
}

TEST_F(ColliderTest, ContainsPointFollowsTheTransformScaleAndRotation) {
    MeshCollider& l = Mesh("L", GF::LBlock());
    l.GetTransform().SetLocalScale(glm::vec3(2));
    // Halving undoes the scale: (3.5, 1, 1) becomes (1.75, 0.5, 0.5) in the base, and the next
    // point becomes (1.75, 1.5, 0.5) in the notch.
    EXPECT_TRUE(l.ContainsPoint({3.5f, 1.0f, 1.0f}));
    EXPECT_FALSE(l.ContainsPoint({3.5f, 3.0f, 1.0f}));
    l.GetTransform().SetLocalScale(glm::vec3(1));
    l.GetTransform().SetEulerAngles({0, 0, 90});  // the base now runs up the y axis, on the -x side
    // Turned back by 90 degrees this is (1.5, 0.5, 0.5), in the base. The next point, which was in
    // the base before the turn, is now outside.
    EXPECT_TRUE(l.ContainsPoint({-0.5f, 1.5f, 0.5f}));
    EXPECT_FALSE(l.ContainsPoint({1.5f, 0.5f, 0.5f}));
}

TEST_F(ColliderTest, ConvexSwitchAtRunTimeFillsAndReopensTheNotch) {
    MeshCollider& l = Mesh("L", GF::LBlock());
    Ray intoNotch({1.5f, 5, 0.5f}, {0, -1, 0});
    ASSERT_TRUE(Physics::Raycast(intoNotch));
    EXPECT_NEAR(Physics::Raycast(intoNotch)->point.y, 1.0f, 1e-4f);
    EXPECT_FALSE(l.ContainsPoint({1.5f, 1.5f, 0.5f}));

    l.SetConvex(true);
    auto hull = Physics::Raycast(intoNotch);
    ASSERT_TRUE(hull);
    EXPECT_GT(hull->point.y, 1.4f);  // the hull's slanted face over the notch
    EXPECT_TRUE(l.ContainsPoint({1.4f, 1.4f, 0.5f}));
    // A hull hit has no source triangle to name, so the index is -1.
    EXPECT_EQ(hull->triangleIndex, -1);

    l.SetConvex(false);
    EXPECT_NEAR(Physics::Raycast(intoNotch)->point.y, 1.0f, 1e-4f);
}

TEST_F(ColliderTest, RaycastOnOneColliderIgnoresTheOthersAndTheLayerMask) {
    Box("Front", {0, 0, 2});
    BoxCollider& back = Box("Back", {0, 0, 6}, glm::vec3(1), 8);
    auto hit = back.Raycast(Ray({0, 0, 0}, {0, 0, 1}), 100);
    ASSERT_TRUE(hit);
    // The back box is 1 deep around z = 6, so its near face is at 5.5. That is also why a length
    // of 5 misses below.
    EXPECT_NEAR(hit->distance, 5.5f, 1e-4f);
    EXPECT_EQ(hit->GetCollider(), &back);
    EXPECT_FALSE(back.Raycast(Ray({0, 0, 0}, {0, 0, 1}), 5.0f));
    EXPECT_FALSE(back.Raycast(Ray({0, 0, 0}, {0, 0, -1}), 100));
}

TEST_F(ColliderTest, PrimitivesTakeCentreSizeAndScale) {
    BoxCollider& box = Box("Box", {0, 0, 0});
    box.SetCenter({0, 2, 0});
    box.SetSize({2, 1, 1});
    box.GetTransform().SetLocalScale({1, 1, 3});
    // Half sizes around the centre: x is 2 / 2 = 1, y reaches 2 + 0.5 = 2.5, and z is 1 * 3 / 2 =
    // 1.5 through the scale.
    Bounds bounds = box.GetBounds();
    EXPECT_NEAR(bounds.Min.x, -1.0f, 1e-3f);
    EXPECT_NEAR(bounds.Max.y, 2.5f, 1e-3f);
    EXPECT_NEAR(bounds.Max.z, 1.5f, 1e-3f);

    GameObject& go = GameObject::Create("Capsule");
    auto& capsule = go.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.5f);
    capsule.SetHeight(3);
    // Direction 0 lays the capsule along x. The height of 3 includes the round caps, so it ends at
    // x = 1.5 with cap centres at x = 1 and -1. The point (1.4, 0.4) is about 0.57 from the cap
    // centre, beyond the radius of 0.5.
    capsule.SetDirection(0);
    EXPECT_TRUE(capsule.ContainsPoint({1.4f, 0, 0}));
    EXPECT_FALSE(capsule.ContainsPoint({1.4f, 0.4f, 0}));
    EXPECT_FALSE(capsule.ContainsPoint({0, 0.6f, 0}));
}
