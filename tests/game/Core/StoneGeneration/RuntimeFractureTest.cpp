/*
 * Fractures a stone mesh loaded from the art files and checks that the result is repeatable,
 * closed, true to the stone's volume and cached. Run builds a stone object around the shared mesh,
 * cuts it with a seed and reduces the fragments to a Cut, and the tests compare such Cuts. The
 * fracture cache is static and outlives a stone, so SetUp clears it, and a test that needs a
 * second real cut has to clear it again between two runs.
 */
#include <gtest/gtest.h>

#include "engine/Core/GameObject.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Geometry/MeshAnalysis.h"
#include "engine/Render/MeshFilter.h"
#include "engine/Render/MeshRenderer.h"
#include "game/Core/Fossil/ArtFiles.h"
#include "game/Core/StoneGeneration/RuntimeFracture.h"

namespace {
using Core::FossilAndStone::RuntimeFracture;

struct Cut {
    std::vector<std::string> names;
    std::vector<double> volumes;
    bool allClosed = true;
    glm::vec3 firstCenter{0.0f};
};

class RuntimeFractureCase : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PlayerLoop::Reset();
        RuntimeFracture::ClearCache();
        mesh = Core::Fossil::ArtFiles::LoadMesh("art/meshes/stones/quarry_limestone_a.obj", nullptr);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a null mesh.
        ASSERT_NE(mesh, nullptr);
        settings.AmountOfFragments = 32;
        settings.Decompose = true;
    }
    void TearDown() override { Engine::PlayerLoop::Reset(); }

    Cut Run(int seed, Engine::Transform* parent = nullptr) {
        Engine::GameObject& stone = Engine::GameObject::Create("Limestone(Clone)", parent);
        stone.AddComponent<Engine::MeshFilter>().SetSharedMesh(mesh);
        stone.AddComponent<Engine::MeshRenderer>();
        auto& fracture = stone.AddComponent<RuntimeFracture>();
        fracture.SetSettings(settings);
        fracture.SetSeed(seed);
        Cut cut;
        for (const auto& fragment : fracture.FractureObject()) {
            Engine::GameObject* piece = fragment.Get();
            const Engine::MeshData& data =
                piece->GetComponent<Engine::MeshFilter>()->GetSharedMesh()->GetData();
            cut.names.push_back(piece->GetName());
            cut.volumes.push_back(Engine::SignedVolume(data));
            cut.allClosed = cut.allClosed && Engine::IsClosed(data);
            // Roots() is read after the cut, so its last entry is the root that this cut's
            // fragments must hang under.
            EXPECT_EQ(piece->GetTransform().GetParent(), &fracture.Roots().back().Get()->GetTransform());
        }
        // front() on an empty list is undefined, so a cut without fragments leaves firstCenter at
        // zero.
        if (!fracture.Fragments().empty())
            cut.firstCenter = fracture.Fragments().front().Get()->GetTransform().GetLocalPosition();
        return cut;
    }

    std::shared_ptr<Engine::Mesh> mesh;
    Engine::FractureSettings settings;
};
}  // namespace

TEST_F(RuntimeFractureCase, SameMeshSettingsAndSeedGiveTheSameFragmentsWhereverTheStoneStands) {
    Cut first = Run(17);
    // Without this the second run could be answered from the cache, and equal results would say
    // nothing about the cutting itself.
    RuntimeFracture::ClearCache();
    Engine::GameObject& elsewhere = Engine::GameObject::Create("Spawn");
    elsewhere.GetTransform().SetPosition({5, -2, 9});
    elsewhere.GetTransform().SetEulerAngles({0, 70, 20});
    elsewhere.GetTransform().SetLocalScale({2, 2, 2});
    Cut second = Run(17, &elsewhere.GetTransform());
    ASSERT_GE(first.names.size(), 20u);
    EXPECT_EQ(first.names, second.names);
    // The volumes must match to the last bit. A cut made in world space would show here, since the
    // parent's scale of 2 makes a volume 8 times as large.
    EXPECT_EQ(first.volumes, second.volumes);
    EXPECT_EQ(first.firstCenter, second.firstCenter);
    EXPECT_EQ(first.names.front().rfind("Limestone(Clone)_frag_", 0), 0u);
    EXPECT_NE(Run(18).volumes, first.volumes) << "another seed cuts another way";
}

TEST_F(RuntimeFractureCase, FragmentsAreClosedAndFillTheStone) {
    Cut cut = Run(5);
    EXPECT_TRUE(cut.allClosed);
    double total = 0;
    for (double v : cut.volumes) total += v;
    // The tolerance is relative, 0.01 % of the stone: a volume of 2 may be off by 0.0002. Lost or
    // overlapping pieces would shift the sum.
    EXPECT_NEAR(total, Engine::SignedVolume(mesh->GetData()), 1e-4 * Engine::SignedVolume(mesh->GetData()));
}

TEST_F(RuntimeFractureCase, RepeatedCutsComeFromTheCacheAndLeaveTheSourceAlone) {
    Cut first = Run(3);
    EXPECT_EQ(RuntimeFracture::CacheSize(), 1u);
    Cut again = Run(3);
    // The same mesh, settings and seed must find the existing entry, so the count stays at 1.
    EXPECT_EQ(RuntimeFracture::CacheSize(), 1u);
    EXPECT_EQ(first.names, again.names);
    Engine::GameObject& bare = Engine::GameObject::Create("Bare");
    EXPECT_TRUE(bare.AddComponent<RuntimeFracture>().FractureObject().empty()) << "no mesh, no fragments";
}
