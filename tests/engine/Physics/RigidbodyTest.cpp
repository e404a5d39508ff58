/*
 * Steps a physics world at 0.02 s a frame and checks how bodies fall, stay put and report
 * contacts. A body is made by adding a Rigidbody to an object that has a collider; without one,
 * the collider is static. ContactLog components receive the contact callbacks and write them to
 * lists that the tests compare. Other tests switch a body's settings midway and step on, to see it
 * change between static, kinematic and dynamic.
 */
#include "engine/Physics/Rigidbody.h"

#include "tests/engine/Physics/PhysicsFixture.h"

using namespace Engine;
using PhysicsTest::PhysicsFixture;

namespace {
// Writes "Enter:<other>" and the like for each contact it hears of.
class ContactLog : public Component, public ICollisionHandler {
public:
    explicit ContactLog(std::vector<std::string>& log) : _log(log) {}
    void OnCollisionEnter(const Collision& c) override { Note("Enter", c); }
    void OnCollisionStay(const Collision& c) override { Note("Stay", c); }
    void OnCollisionExit(const Collision& c) override { Note("Exit", c); }
    glm::vec3 lastNormal{0};

private:
    // Skips an entry equal to the last one, so a contact that stays for many steps gives a single
    // Stay and the logs don't depend on the number of frames.
    void Note(const char* kind, const Collision& c) {
        if (_log.empty() || _log.back() != std::string(kind) + ":" + c.collider->GetGameObject().GetName())
            _log.push_back(std::string(kind) + ":" + c.collider->GetGameObject().GetName());
        // A callback without contact points leaves the last known normal in place.
        if (!c.contacts.empty()) lastNormal = c.contacts[0].normal;
    }
    // Refers to the test's own list, so one test can keep separate logs for two objects.
    std::vector<std::string>& _log;
};

class RigidbodyTest : public PhysicsFixture {
protected:
    // The collider exists before the body is added, so the body has a shape from the start.
    Rigidbody& Ball(glm::vec3 position) {
        SphereCollider& sphere = Sphere("Ball", position, 0.5f);
        return sphere.GetGameObject().AddComponent<Rigidbody>();
    }
};
}  // namespace

TEST_F(RigidbodyTest, GravityPullsADynamicBodyOnFixedSteps) {
    Rigidbody& rb = Ball({0, 10, 0});
    Frames(50, 0.02);  // one second of fixed steps
    float y = rb.GetTransform().GetPosition().y;
    // Half of 9.81 over one second is a fall of about 4.9, to y = 5.1. The tolerance allows for
    // the error of stepping in 0.02 s pieces.
    EXPECT_NEAR(y, 10.0f - 0.5f * 9.81f, 0.3f);
    EXPECT_LT(rb.GetVelocity().y, -9.0f);
}

TEST_F(RigidbodyTest, KinematicNoGravityAndFrozenBodiesStayPut) {
    Rigidbody& kinematic = Ball({0, 10, 0});
    kinematic.SetIsKinematic(true);
    Rigidbody& floating = Ball({3, 10, 0});
    floating.SetUseGravity(false);
    Rigidbody& frozen = Ball({6, 10, 0});
    frozen.SetConstraints(RigidbodyConstraints::FreezePositionY);
    // Only y is frozen, so the body must still drift: 25 steps of 0.02 s at speed 1 take x from 6
    // to 6.5.
    frozen.SetVelocity({1, 0, 0});
    Frames(25, 0.02);
    EXPECT_FLOAT_EQ(kinematic.GetTransform().GetPosition().y, 10.0f);
    EXPECT_FLOAT_EQ(floating.GetTransform().GetPosition().y, 10.0f);
    EXPECT_NEAR(frozen.GetTransform().GetPosition().y, 10.0f, 1e-5f);
    EXPECT_NEAR(frozen.GetTransform().GetPosition().x, 6.5f, 0.05f);
}

TEST_F(RigidbodyTest, BallLandsOnAFloorWithEnterStayThenExitWhenLifted) {
    std::vector<std::string> ballLog, floorLog;
    BoxCollider& floor = Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    auto& floorHandler = floor.GetGameObject().AddComponent<ContactLog>(floorLog);
    Rigidbody& rb = Ball({0, 1.0f, 0});
    auto& ballHandler = rb.GetGameObject().AddComponent<ContactLog>(ballLog);
    Frames(60, 0.02);
    // The floor is 1 thick around y = -0.5, so its top is at 0 and the ball's centre rests one
    // radius above it.
    EXPECT_NEAR(rb.GetTransform().GetPosition().y, 0.5f, 0.05f);
    EXPECT_EQ(ballLog, (std::vector<std::string>{"Enter:Floor", "Stay:Floor"}));
    EXPECT_EQ(floorLog, (std::vector<std::string>{"Enter:Ball", "Stay:Ball"}));
    // Each side gets the normal pointing towards itself, so the two have opposite signs.
    EXPECT_GT(ballHandler.lastNormal.y, 0.9f);  // from the floor towards the ball
    EXPECT_LT(floorHandler.lastNormal.y, -0.9f);

    // Made kinematic first, so that gravity doesn't pull it while it is lifted clear of the floor.
    rb.SetIsKinematic(true);
    rb.GetTransform().SetPosition({0, 5, 0});
    Frames(2, 0.02);
    EXPECT_EQ(ballLog.back(), "Exit:Floor");
}

TEST_F(RigidbodyTest, FrozenBodiesTouchingAtRestReportContacts) {
    // The piece graph finds neighbours this way: frozen, gravity-free bodies on convex hulls.
    std::vector<std::string> log;
    auto& a = Mesh("A", GeometryFixtures::Box({0, 0, 0}, {1, 1, 1}));
    auto& b = Mesh("B", GeometryFixtures::Box({1, 0, 0}, {2, 1, 1}));
    auto& c = Mesh("C", GeometryFixtures::Box({3, 0, 0}, {4, 1, 1}));
    for (MeshCollider* m : {&a, &b, &c}) {
        // Convex is set before the body is added, since a non-convex mesh can't have a dynamic
        // one.
        m->SetConvex(true);
        auto& rb = m->GetGameObject().AddComponent<Rigidbody>();
        rb.SetUseGravity(false);
        rb.SetConstraints(RigidbodyConstraints::FreezeAll);
    }
    a.GetGameObject().AddComponent<ContactLog>(log);
    Frames(3, 0.02);
    // A and B share the face at x = 1. C starts at x = 3, one unit from B, and must not appear.
    EXPECT_EQ(log, (std::vector<std::string>{"Enter:B", "Stay:B"}));
    EXPECT_EQ(a.GetTransform().GetPosition(), glm::vec3(0));
}

TEST_F(RigidbodyTest, RigidbodyAddedAndRemovedSwitchesTheColliderBetweenStaticAndDynamic) {
    SphereCollider& sphere = Sphere("Ball", {0, 10, 0}, 0.5f);
    EXPECT_EQ(sphere.AttachedRigidbody(), nullptr);
    auto& rb = sphere.GetGameObject().AddComponent<Rigidbody>();
    EXPECT_EQ(sphere.AttachedRigidbody(), &rb);
    EXPECT_EQ(rb.GetBodyCollider(), &sphere);
    Frames(10, 0.02);
    float fallen = sphere.GetTransform().GetPosition().y;
    EXPECT_LT(fallen, 10.0f);
    // Disabling the body is enough to detach it; the component need not be removed.
    rb.SetEnabled(false);
    EXPECT_EQ(sphere.AttachedRigidbody(), nullptr);
    Frames(10, 0.02);
    EXPECT_FLOAT_EQ(sphere.GetTransform().GetPosition().y, fallen);
    // The collider stays in the world as a static body, so the count is still 1.
    EXPECT_EQ(Physics::BodyCount(World::ActiveScene()), 1);
}

TEST_F(RigidbodyTest, NonConvexMeshWithADynamicBodyMovesAsKinematicWithAWarning) {
    // Set up before the body is added, so it catches the warning whenever it is given.
    LogCapture log;
    auto& mesh = Mesh("Rock", GeometryFixtures::LBlock(), {0, 5, 0});
    mesh.GetGameObject().AddComponent<Rigidbody>();
    Frames(10, 0.02);
    EXPECT_TRUE(log.Contains("non-convex"));
    EXPECT_FLOAT_EQ(mesh.GetTransform().GetPosition().y, 5.0f);
    // The body already there becomes dynamic and starts to fall, without being added again.
    mesh.SetConvex(true);
    Frames(10, 0.02);
    EXPECT_LT(mesh.GetTransform().GetPosition().y, 5.0f);
}
