/*
 * Checks the tests for points and mesh vertices inside a collider, from single points and segment
 * casts up to the actions run on fragments found inside. Each layer is tried with its edge cases:
 * empty sets, null and disabled colliders, and a limit on outside vertices. Fragments are bare
 * vertex lists placed near the origin or far away, so the expected counts follow directly from how
 * they are built. The player loop is shared state and is reset around every case.
 */
#include "game/Tools/Geometry/ColliderTools.h"

#include <gtest/gtest.h>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Physics/MeshCollider.h"
#include "game/Tools/Geometry/InsideColliderAction.h"
#include "tests/engine/Geometry/GeometryFixtures.h"

using QuovarExtentions::ColliderTools;
using namespace Korvath::Tools;

namespace {
class ColliderToolsTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::PlayerLoop::Reset(); }
    void TearDown() override { Engine::PlayerLoop::Reset(); }

    // Takes the mesh by value and moves it into shared ownership, so the collider does not depend
    // on the caller's copy. Each call makes a new object, so a case can hold several colliders.
    Engine::MeshCollider& Fossil(Engine::MeshData mesh) {
        auto& collider = Engine::GameObject::Create("Fossil").AddComponent<Engine::MeshCollider>();
        collider.SetSharedMesh(std::make_shared<const Engine::MeshData>(std::move(mesh)));
        return collider;
    }
    // A fragment whose vertices are `inside` points at the origin and `outside` points far away.
    static Engine::MeshData Fragment(int inside, int outside) {
        // Only positions are filled in, as the checks here work on vertices and need no triangles.
        // Three inside points lie at x = 0, 0.1 and 0.2; outside ones start at x = 50.
        Engine::MeshData mesh;
        for (int i = 0; i < inside; ++i) mesh.Positions.emplace_back(0.1f * i, 0.5f, 0.5f);
        for (int i = 0; i < outside; ++i) mesh.Positions.emplace_back(50.0f + i, 0.5f, 0.5f);
        return mesh;
    }
};
}  // namespace

TEST_F(ColliderToolsTest, PointInsideOutsideBelowAndInTheNotch) {
    Engine::MeshCollider& u = Fossil(GeometryFixtures::UBlock());
    EXPECT_TRUE(ColliderTools::PointInCollider::IsInside(u, {0.5f, 2.5f, 0.5f}));   // a prong
    EXPECT_TRUE(ColliderTools::PointInCollider::IsInside(u, {1.5f, 0.5f, 0.5f}));   // the base
    // The slot lies within the bounds of the block but outside its solid, so a test against the
    // bounds alone would fail here.
    EXPECT_FALSE(ColliderTools::PointInCollider::IsInside(u, {1.5f, 2.0f, 0.5f}));  // the slot
    EXPECT_FALSE(ColliderTools::PointInCollider::IsInside(u, {0.5f, -4, 0.5f}));    // below, under the mesh
    EXPECT_FALSE(ColliderTools::PointInCollider::IsInside(u, {0.5f, 8000, 0.5f}));  // above the old far point
}

TEST_F(ColliderToolsTest, CastTillCountsEveryFaceMetAlongTheSegment) {
    Engine::MeshCollider& u = Fossil(GeometryFixtures::UBlock());
    // Across both prongs at y = 2: entering the left prong and entering the right one (faces seen from
    // the front only).
    EXPECT_EQ(ColliderTools::PointInCollider::Cast_Till({-1, 2, 0.5f}, {4, 2, 0.5f}, u), 2);
    EXPECT_EQ(ColliderTools::PointInCollider::Cast_Till({4, 2, 0.5f}, {-1, 2, 0.5f}, u), 2);
    // The segment stops in the slot at x = 1.5, after entering the left prong only.
    EXPECT_EQ(ColliderTools::PointInCollider::Cast_Till({-1, 2, 0.5f}, {1.5f, 2, 0.5f}, u), 1);
    // A segment of zero length meets nothing and must not fail for want of a direction.
    EXPECT_EQ(ColliderTools::PointInCollider::Cast_Till({1, 1, 1}, {1, 1, 1}, u), 0);
}

TEST_F(ColliderToolsTest, PointSetsIncludingTheEmptySet) {
    Engine::MeshCollider& box = Fossil(GeometryFixtures::Box({0, 0, 0}, {1, 1, 1}));
    // With no points, "all inside" holds and "some inside" does not, so callers that need at least
    // one point must check for it themselves.
    EXPECT_TRUE(ColliderTools::PointsInCollider::AllInside(box, {}));
    EXPECT_EQ(ColliderTools::PointsInCollider::SomeInside(box, {}), std::make_pair(false, 0));
    std::vector<glm::vec3> mixed{{0.5f, 0.5f, 0.5f}, {2, 0, 0}, {0, 3, 0}};
    EXPECT_FALSE(ColliderTools::PointsInCollider::AllInside(box, mixed));
    // The number counts the points outside: one of the three is inside the box, which makes the
    // flag true, and the other two are not.
    EXPECT_EQ(ColliderTools::PointsInCollider::SomeInside(box, mixed), std::make_pair(true, 2));
}

TEST_F(ColliderToolsTest, MeshTestsRefuseMissingAndDisabledCollidersWithTheirLogs) {
    Engine::MeshCollider& box = Fossil(GeometryFixtures::Box({0, 0, 0}, {1, 1, 1}));
    Engine::Transform& t = Engine::GameObject::Create("Fragment").GetTransform();
    // The first vertex lies at x = 0, on a face of the box, and still has to count as inside.
    Engine::MeshData inside = Fragment(3, 0);
    EXPECT_TRUE(ColliderTools::MeshInCollider::Internal(&box, inside, t));
    Engine::LogCapture log;
    EXPECT_FALSE(ColliderTools::MeshInCollider::Internal(nullptr, inside, t));
    // A null collider is logged as information by Internal but as a warning by PartlyInternal, so
    // the two levels are counted separately.
    EXPECT_EQ(log.Count(Engine::LogLevel::Info), 1);
    EXPECT_EQ(ColliderTools::MeshInCollider::PartlyInternal(nullptr, inside, t), std::make_pair(false, 0));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
    box.SetEnabled(false);
    EXPECT_FALSE(ColliderTools::MeshInCollider::Internal(&box, inside, t));
    EXPECT_EQ(ColliderTools::MeshInCollider::PartlyInternal(&box, inside, t), std::make_pair(false, 0));
    EXPECT_TRUE(log.Contains("Collider disabled!"));
    // The capture keeps adding up: one warning from the null collider and one from each of the two
    // calls on the disabled one.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 3);
}

TEST_F(ColliderToolsTest, InsideWithLimitActsUpToTheLimitOfOutsideVertices) {
    // The box starts at x = -1, so the inside vertices from x = 0 onwards are clear of its faces.
    Engine::MeshCollider& box = Fossil(GeometryFixtures::Box({-1, 0, 0}, {1, 1, 1}));
    struct Case {
        const char* name;
        int inside, outside;
        bool acts;
    };
    // The limit passed below is 20 and is inclusive: 20 outside vertices act, 21 do not. The last
    // case has only 5 outside but none inside, so being under the limit is not enough.
    for (const Case& c : {Case{"20 outside", 3, 20, true}, Case{"21 outside", 3, 21, false},
                          Case{"none inside", 0, 5, false}}) {
        Engine::GameObject& fragment = Engine::GameObject::Create(c.name);
        int actions = 0;
        // The callback runs during the check itself, since the count is read right after it with
        // no frame in between.
        InsideColliderAction action({Engine::Ref<Engine::Collider>(&box)}, [&](Engine::GameObject& go) {
            EXPECT_EQ(&go, &fragment);
            ++actions;
        });
        EXPECT_EQ(action.IsFragmentInsideWithLimit(Fragment(c.inside, c.outside), fragment.GetTransform(), 20), c.acts)
            << c.name;
        EXPECT_EQ(actions, c.acts ? 1 : 0) << c.name;
    }
}

TEST_F(ColliderToolsTest, DestroyActsOncePerMatchingColliderAndTheFragmentGoes) {
    Engine::MeshCollider& a = Fossil(GeometryFixtures::Box({-1, 0, 0}, {1, 1, 1}));
    Engine::MeshCollider& b = Fossil(GeometryFixtures::Box({-2, -1, -1}, {2, 2, 2}));
    Engine::GameObject& fragment = Engine::GameObject::Create("Fragment");
    Engine::Ref<Engine::GameObject> alive(&fragment);
    // Both boxes contain all three vertices, so the same fragment is matched twice and destroying
    // it again must be tolerated.
    InsideColliderDestroy destroy({Engine::Ref<Engine::Collider>(&a), Engine::Ref<Engine::Collider>(&b)});
    EXPECT_TRUE(destroy.Check().IsFragmentCompletelyInside(Fragment(3, 0), fragment.GetTransform()));
    EXPECT_FALSE(destroy.Check().IsFragmentPartlyInsideColliders(Fragment(0, 3), fragment.GetTransform()));
    // The fragment is expected gone only after a frame has run. The checks above still use its
    // transform, so they have to come before this.
    Engine::PlayerLoop::RunFrames(1);
    EXPECT_FALSE(alive);
}
