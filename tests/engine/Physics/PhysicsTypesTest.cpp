/*
 * Checks that physics components can be built from scene JSON and that their fields reach both the
 * components and the live world. Text passes through two stages: staging parses and validates it
 * and collects errors, and Commit then creates the objects in a scene. The types must be
 * registered before staging. The main test reads the fields back first, then casts rays to show
 * that the shapes in the world have the same values.
 */
#include "engine/Physics/PhysicsTypes.h"

#include "engine/Data/SceneFile.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/CircleCollider2D.h"
#include "engine/Physics/Physics2D.h"
#include "engine/Physics/Rigidbody.h"
#include "tests/engine/Physics/PhysicsFixture.h"

namespace {
using namespace Engine;

class PhysicsTypesTest : public PhysicsTest::PhysicsFixture {
protected:
    // The base set-up resets the engine, so it comes before the scene is created. The scene is
    // made active because it is the one Load commits into.
    void SetUp() override {
        PhysicsFixture::SetUp();
        RegisterPhysicsTypes();
        scene = &World::CreateScene("Level");
        World::SetActiveScene(*scene);
    }
    // Returns the first root, or null if staging failed or gave no objects, so callers must check
    // it. A failure is recorded with EXPECT since the ASSERT macros can't be used in a function
    // that returns a value.
    GameObject* Load(const char* text) {
        auto staged = SceneFile::StageJson(Json::parse(text), "Test.json");
        EXPECT_TRUE(staged->Ok()) << (staged->Errors().empty() ? "" : staged->Errors().front());
        if (!staged->Ok()) return nullptr;
        auto roots = staged->Commit(*scene);
        return roots.empty() ? nullptr : roots.front();
    }
    Scene* scene = nullptr;
};

TEST_F(PhysicsTypesTest, CollidersAndRigidbodyTakeTheirFieldsFromASceneFile) {
    GameObject* root = Load(R"({"objects": [
        {"name": "Crate", "transform": {"position": [0, 0, 10]},
         "components": [{"type": "BoxCollider", "center": [0, 1, 0], "size": [4, 2, 2]},
                        {"type": "Rigidbody", "mass": 3, "useGravity": false, "isKinematic": true,
                         "constraints": 112, "drag": 0.5, "angularDrag": 0.25}],
         "children": [
           {"name": "Ball", "components": [{"type": "SphereCollider", "center": [0, 0, 5], "radius": 2}]},
           {"name": "Pill", "components": [{"type": "CapsuleCollider", "radius": 0.25, "height": 3, "direction": 0}]},
           {"name": "Rock", "components": [{"type": "MeshCollider", "convex": true}]},
           {"name": "Badge", "components": [{"type": "CircleCollider2D", "offset": [10, 0], "radius": 2}]}]}]})");
    ASSERT_NE(root, nullptr);
    auto* box = root->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetCenter(), glm::vec3(0, 1, 0));
    EXPECT_EQ(box->GetSize(), glm::vec3(4, 2, 2));
    auto* body = root->GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetMass(), 3);
    EXPECT_FALSE(body->GetUseGravity());
    EXPECT_TRUE(body->IsKinematic());
    // The file gives the flags as the number 112, which must read as FreezeRotation.
    EXPECT_EQ(body->GetConstraints(), RigidbodyConstraints::FreezeRotation);
    EXPECT_EQ(body->GetDrag(), 0.5f);
    EXPECT_EQ(body->GetAngularDrag(), 0.25f);

    // These sit on child objects and not on the root itself.
    auto* sphere = root->GetComponentInChildren<SphereCollider>();
    auto* capsule = root->GetComponentInChildren<CapsuleCollider>();
    ASSERT_TRUE(sphere && capsule);
    EXPECT_EQ(sphere->GetRadius(), 2);
    EXPECT_EQ(capsule->GetDirection(), 0);
    EXPECT_EQ(capsule->GetHeight(), 3);
    EXPECT_TRUE(root->GetComponentInChildren<MeshCollider>()->IsConvex());

    // The shapes read before the objects woke are the ones in the world.
    auto hit = Physics::Raycast(Ray({1.9f, 1, 0}, {0, 0, 1}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->GetCollider(), box);
    EXPECT_NEAR(hit->point.z, 9, 1e-4f);
    // Ball inherits z = 10 from the crate and adds its centre offset of 5, so it lies at 15 and
    // its far side at 15 + 2 = 17.
    auto ball = Physics::Raycast(Ray({0, 0, 30}, {0, 0, -1}));
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->GetCollider(), sphere);
    EXPECT_NEAR(ball->point.z, 17, 1e-4f);
    // The badge's offset puts its centre at x = 10 with radius 2. It covers 11.5 but not its own
    // object's origin.
    EXPECT_NE(Physics2D::OverlapPoint({11.5f, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

TEST_F(PhysicsTypesTest, BadFieldIsReportedWithFileObjectAndField) {
    // Size is a single number where three are expected. Staging must refuse it, so nothing is
    // committed here.
    auto staged = SceneFile::StageJson(
        Json::parse(R"({"objects": [{"name": "Crate", "components": [{"type": "BoxCollider", "size": 2}]}]})"),
        "Test.json");
    ASSERT_FALSE(staged->Ok());
    const std::string& error = staged->Errors().front();
    EXPECT_NE(error.find("Test.json"), std::string::npos);
    EXPECT_NE(error.find("Crate"), std::string::npos);
    EXPECT_NE(error.find("size"), std::string::npos);
}
}  // namespace
