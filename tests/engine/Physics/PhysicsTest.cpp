/*
 * Runs the scene-wide queries, ray casts, sphere overlaps and penetration, against small worlds
 * built with the fixture. Expected distances follow from box faces half a size from their centre.
 * Several tests move, disable or relayer an object and query again without a frame, so the queries
 * must bring the world up to date themselves. The last tests cover the lifetime of worlds and of
 * the colliders that a hit refers to.
 */
#include "engine/Physics/Physics.h"

#include <algorithm>

#include "tests/engine/Physics/PhysicsFixture.h"

using namespace Engine;
using PhysicsTest::PhysicsFixture;
namespace GF = GeometryFixtures;

namespace {
// Must match the index of Stone in the layer table, since the queries build their masks by name.
constexpr int kStone = 8;

class PhysicsQueries : public PhysicsFixture {};

// Keeps the order of the hits. Each collider must still exist, because a hit returns null once its
// collider is gone.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const auto& hit : hits) names.push_back(hit.GetCollider()->GetGameObject().GetName());
    return names;
}
}  // namespace

TEST_F(PhysicsQueries, RaycastHitsTheFrontOfANonConvexMeshWithPointNormalAndDistance) {
    // The U block's slot lies over x in [1, 2], y in [1, 3]; a ray down the slot hits its floor at y = 1.
    Mesh("U", GF::UBlock());
    auto hit = Physics::Raycast(Ray({1.5f, 10, 0.5f}, {0, -1, 0}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->GetCollider()->GetGameObject().GetName(), "U");
    EXPECT_NEAR(hit->point.y, 1.0f, 1e-4f);
    // From y = 10 down to the slot floor at y = 1.
    EXPECT_NEAR(hit->distance, 9.0f, 1e-4f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);
    // A hit on the exact mesh carries the index of a triangle, unlike one on a convex hull.
    EXPECT_GE(hit->triangleIndex, 0);
    // A prong is hit at its top, y = 3.
    auto prong = Physics::Raycast(Ray({0.5f, 10, 0.5f}, {0, -1, 0}));
    ASSERT_TRUE(prong);
    EXPECT_NEAR(prong->point.y, 3.0f, 1e-4f);
}

TEST_F(PhysicsQueries, RaycastHonoursLengthAndLayerMask) {
    Box("Shield", {0, 0, 2}, glm::vec3(1), /*layer*/ 0);
    Mesh("Rock", GF::Box({-0.5f, -0.5f, 4.5f}, {0.5f, 0.5f, 5.5f}), glm::vec3(0), kStone);
    Ray ray({0, 0, 0}, {0, 0, 1});

    EXPECT_EQ(Physics::Raycast(ray)->GetCollider()->GetGameObject().GetName(), "Shield");
    // The Shield is nearer but not in the mask, so the ray passes through it to the Rock's face at
    // z = 4.5. A length of 4.4 stops just short of that face.
    auto stone = Physics::Raycast(ray, Physics::Infinity, LayerMask::GetMask("Stone"));
    ASSERT_TRUE(stone);
    EXPECT_EQ(stone->GetCollider()->GetGameObject().GetName(), "Rock");
    EXPECT_NEAR(stone->distance, 4.5f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast(ray, 4.4f, LayerMask::GetMask("Stone")));
    EXPECT_FALSE(Physics::Raycast(ray, Physics::Infinity, LayerMask::GetMask("Screenshot")));
}

TEST_F(PhysicsQueries, RaycastFollowsObjectsMovedOrSwitchedOffWithoutAFrame) {
    BoxCollider& box = Box("Box", {0, 0, 5});
    Ray ray({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(Physics::Raycast(ray));
    box.GetTransform().SetPosition({0, 0, 8});
    // The new centre at 8 less half the size, 0.5.
    EXPECT_NEAR(Physics::Raycast(ray)->distance, 7.5f, 1e-4f);
    box.GetGameObject().SetLayer(kStone);
    EXPECT_FALSE(Physics::Raycast(ray, Physics::Infinity, LayerMask::GetMask("Default")));
    box.GetGameObject().SetActive(false);
    EXPECT_FALSE(Physics::Raycast(ray));
    // Made active again first, so the miss that follows comes from the component's own flag alone.
    box.GetGameObject().SetActive(true);
    box.SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(ray));
}

TEST_F(PhysicsQueries, RaycastAllGivesEachColliderOnTheSegmentOnceNearestFirst) {
    Box("C", {0, 0, 9});
    Box("A", {0, 0, 3});
    Box("Off", {5, 0, 5});
    Mesh("B", GF::Box({-0.5f, -0.5f, 5.5f}, {0.5f, 0.5f, 6.5f}));
    Ray ray({0, 0, 0}, {0, 0, 1});
    // Near faces lie at 2.5 for A, 5.5 for B and 8.5 for C, so a length of 8 leaves C out. C was
    // created first, so the expected order also proves the sorting by distance.
    auto hits = Physics::RaycastAll(ray, 8.0f);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"A", "B"}));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NEAR(hits[0].distance, 2.5f, 1e-4f);
    EXPECT_NEAR(hits[1].distance, 5.5f, 1e-4f);
    EXPECT_EQ(Names(Physics::RaycastAll(ray)), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(PhysicsQueries, RaycastFromInsideAMeshSeesOnlyFacesFacingIt) {
    // One-sided mesh hits: from inside, the far wall's inner face points away from the ray's source.
    Mesh("Cube", GF::Box({-1, -1, -1}, {1, 1, 1}));
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1})));
    // The same cube is hit from outside, so the miss above is due to the facing and not to the
    // mesh.
    EXPECT_TRUE(Physics::Raycast(Ray({0, 0, -5}, {0, 0, 1})));
}

TEST_F(PhysicsQueries, OverlapSphereFindsTouchingCollidersOfTheMask) {
    // Near begins at x = 0.7, Touching at z = 0.9 and StoneNear at y = 0.9, all within the radius
    // of 1. Far begins at 4.5, and StoneInside spans x from 25 to 35.
    Box("Near", {1.2f, 0, 0});
    Sphere("Touching", {0, 0, 1.4f}, 0.5f);
    Box("Far", {5, 0, 0});
    Mesh("StoneNear", GF::Box({-0.5f, 0.9f, -0.5f}, {0.5f, 1.9f, 0.5f}), glm::vec3(0), kStone);
    Mesh("StoneInside", GF::Box({-5, -5, -5}, {5, 5, 5}), {30, 0, 0}, kStone);

    auto names = [](std::vector<Collider*> found) {
        std::vector<std::string> out;
        for (Collider* c : found) out.push_back(c->GetGameObject().GetName());
        // Sorted because the test does not rely on the order in which overlaps are returned.
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1.0f)),
              (std::vector<std::string>{"Near", "StoneNear", "Touching"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1.0f, LayerMask::GetMask("Stone"))),
              (std::vector<std::string>{"StoneNear"}));
    EXPECT_TRUE(Physics::OverlapSphere({0, -3, 0}, 1.0f).empty());
}

TEST_F(PhysicsQueries, ComputePenetrationGivesTheWayOut) {
    BoxCollider& a = Box("A", {0, 0, 0});
    BoxCollider& b = Box("B", {10, 0, 0});
    glm::vec3 direction;
    float distance = 0;
    // The poses passed in count, not the objects' own: B really stands at x = 10. At 0.8 apart two
    // unit boxes overlap by 1 - 0.8 = 0.2, and the direction is the way A must move, towards -x.
    // The quaternion (1, 0, 0, 0) has w first and is the identity.
    ASSERT_TRUE(Physics::ComputePenetration(a, {0, 0, 0}, glm::quat(1, 0, 0, 0), b, {0.8f, 0, 0},
                                            glm::quat(1, 0, 0, 0), direction, distance));
    EXPECT_NEAR(distance, 0.2f, 1e-3f);
    EXPECT_NEAR(direction.x, -1.0f, 1e-3f);
    // At 1.2 apart there is a gap of 0.2, so nothing has to be separated.
    EXPECT_FALSE(Physics::ComputePenetration(a, {0, 0, 0}, glm::quat(1, 0, 0, 0), b, {1.2f, 0, 0},
                                             glm::quat(1, 0, 0, 0), direction, distance));
}

TEST_F(PhysicsQueries, EachSceneHasItsOwnWorldAndQueriesSeeAllLoadedScenes) {
    Box("InFirst", {0, 0, 5});
    Scene& second = World::CreateScene("Second");
    // New objects go to the active scene, so this must come before the next box is created.
    World::SetActiveScene(second);
    Box("InSecond", {0, 0, 3});
    EXPECT_EQ(Physics::WorldCount(), 2);
    EXPECT_EQ(Physics::BodyCount(second), 1);
    EXPECT_EQ(Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1})).size(), 2u);

    World::UnloadScene(second);
    EXPECT_EQ(Physics::WorldCount(), 1);
    // Unloading the second scene takes the nearer box with it, and the ray now reaches the one at
    // z = 5.
    auto hit = Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->GetCollider()->GetGameObject().GetName(), "InFirst");
}

TEST_F(PhysicsQueries, HitsReadNullOnceTheirColliderIsGone) {
    BoxCollider& box = Box("Box", {0, 0, 5});
    auto hit = Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}));
    ASSERT_TRUE(hit);
    Destroy(box.GetGameObject());
    Frames(1);
    // The hit does not keep its collider alive: it outlives it and then reads null.
    EXPECT_EQ(hit->GetCollider(), nullptr);
    // The box was the only collider, and its scene's world goes with it.
    EXPECT_EQ(Physics::WorldCount(), 0);
}
