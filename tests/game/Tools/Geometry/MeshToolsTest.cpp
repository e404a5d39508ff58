/*
 * Checks mesh volume, mesh centre and scaling about a pivot against values that can be worked out
 * by hand. The shapes come from the shared geometry fixtures, and the player loop is reset around
 * each case because some of them create scene objects.
 */
#include "game/Tools/Geometry/MeshTools.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Core/PlayerLoop.h"
#include "tests/engine/Geometry/GeometryFixtures.h"

using QuovarExtentions::MathTools;
using QuovarExtentions::MeshTools;

namespace {
class MeshToolsTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::PlayerLoop::Reset(); }
    void TearDown() override { Engine::PlayerLoop::Reset(); }
};
}  // namespace

TEST_F(MeshToolsTest, VolumeOfKnownMeshesWhateverTheirWinding) {
    Engine::MeshData box = GeometryFixtures::Box({1, 2, 3}, {3, 5, 7});
    // The box measures 2 by 3 by 4, which gives 24.
    EXPECT_NEAR(MeshTools::Volume::Get(box), 24.0f, 1e-4f);
    EXPECT_NEAR(MeshTools::Volume::Get(GeometryFixtures::LBlock()), 3.0f, 1e-4f);
    // Swapping two corners of each triangle reverses the winding and so the sign of the summed
    // volume; the result must stay positive.
    for (auto& submesh : box.Submeshes)
        for (size_t i = 0; i < submesh.size(); i += 3) std::swap(submesh[i + 1], submesh[i + 2]);
    EXPECT_NEAR(MeshTools::Volume::Get(box), 24.0f, 1e-4f);
    EXPECT_NEAR(MeshTools::Volume::Get(box, 0.5f), 12.0f, 1e-4f);  // linear in the scale, as tuned
    EXPECT_NEAR(MeshTools::Volume::SignedVolumeOfTriangle({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 1.0f / 6.0f, 1e-6f);
}

TEST_F(MeshToolsTest, CentreIsTheBoundsCentreLocalAndWorld) {
    Engine::MeshData l = GeometryFixtures::LBlock();
    // The L fills only 3 of the 4 units in its bounds, so its centre of mass lies elsewhere; the
    // bounds' middle is what counts.
    EXPECT_EQ(MeshTools::Center::Get(l), glm::vec3(1, 1, 0.5f));
    Engine::GameObject& go = Engine::GameObject::Create("Piece");
    go.GetTransform().SetPosition({10, 0, 0});
    go.GetTransform().SetLocalScale(glm::vec3(2));
    // In x the local centre 1 is scaled by 2 and moved by 10, giving 12. The difference below is
    // position minus centre, 10 - 12 = -2.
    EXPECT_EQ(MeshTools::Center::Get(l, go.GetTransform()), glm::vec3(12, 2, 1));
    EXPECT_EQ(MeshTools::Center::GetDifferenceBetweenMeshCenterAndPosition(l, go.GetTransform()),
              glm::vec3(-2, -2, -1));
}

TEST_F(MeshToolsTest, ScaleAroundKeepsThePivotAndSurvivesAZeroScale) {
    Engine::Transform& t = Engine::GameObject::Create("Target").GetTransform();
    t.SetLocalPosition({4, 0, 0});
    // The offset from the pivot grows with the scale: 2 + (4 - 2) * 3 = 8.
    MathTools::ScaleAround(t, {2, 0, 0}, glm::vec3(3));
    EXPECT_EQ(t.GetLocalPosition(), glm::vec3(8, 0, 0));
    EXPECT_EQ(t.GetLocalScale(), glm::vec3(3));
    t.SetLocalScale(glm::vec3(0));
    // From a zero scale there is no finite ratio to the new one, so the position stays put while
    // the scale is still applied.
    MathTools::ScaleAround(t, {2, 0, 0}, glm::vec3(1));
    EXPECT_EQ(t.GetLocalPosition(), glm::vec3(8, 0, 0));
    EXPECT_EQ(t.GetLocalScale(), glm::vec3(1));
}
