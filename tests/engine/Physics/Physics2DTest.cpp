/*
 * Places circle colliders in the 3D scene and asks the 2D queries which of them cover a point in
 * the xy plane. Depth doesn't affect whether a circle is hit, only which one wins: the lowest z
 * counts as nearest. Changes to scale, offset or the enabled flag show in the next query without a
 * frame.
 */
#include "engine/Physics/Physics2D.h"

#include "engine/Physics/CircleCollider2D.h"
#include "tests/engine/Physics/PhysicsFixture.h"

using namespace Engine;

namespace {
class Physics2DTest : public PhysicsTest::PhysicsFixture {
protected:
    CircleCollider2D& Circle(const std::string& name, glm::vec3 position, float radius, int layer = 0) {
        GameObject& go = GameObject::Create(name);
        go.SetLayer(layer);
        go.GetTransform().SetPosition(position);
        auto& circle = go.AddComponent<CircleCollider2D>();
        circle.SetRadius(radius);
        return circle;
    }
};
}  // namespace

TEST_F(Physics2DTest, OverlapPointFindsTheCircleUnderThePoint) {
    CircleCollider2D& a = Circle("A", {0, 0, 0}, 1);
    CircleCollider2D& b = Circle("B", {5, 0, 0}, 1);
    // The larger scale factor widens the whole circle, so the radius becomes 2 and it covers x
    // from 3 to 7. 6.9 is inside and 2.5 is not.
    b.GetTransform().SetLocalScale({2, 1, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f}), &a);
    EXPECT_EQ(Physics2D::OverlapPoint({6.9f, 0}), &b);
    EXPECT_EQ(Physics2D::OverlapPoint({2.5f, 0}), nullptr);
    b.SetOffset({0, 3});
    EXPECT_EQ(Physics2D::OverlapPoint({5, 3}), &b);
    a.SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

TEST_F(Physics2DTest, OfOverlappingCirclesTheNearestToTheViewerWinsAndTheMaskFilters) {
    Circle("Back", {0, 0, 1}, 1);
    CircleCollider2D& front = Circle("Front", {0, 0, -1}, 1, 5);
    CircleCollider2D& middle = Circle("Middle", {0, 0, 0}, 1);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), &front);
    // Takes out the front circle's layer, so the next one in depth wins.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, ~LayerMask::Of(5)), &middle);
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}).size(), 3u);
    Destroy(front.GetGameObject());
    // The destruction is given a frame to take effect before the next query.
    Frames(1);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), &middle);
}
