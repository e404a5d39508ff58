/*
 * Checks how MeshCombiner merges the meshes below a rock into one mesh with a submesh per
 * material. Children made of a single triangle keep the arithmetic plain: each merged child adds
 * three vertices and three indices. The fixture's rock is the parent of the children and also
 * carries the combiner, so a test creates it before anything else.
 */
#include <gtest/gtest.h>

#include "engine/Core/GameObject.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Render/MeshFilter.h"
#include "engine/Render/MeshRenderer.h"
#include "game/Core/StoneGeneration/MeshCombiner.h"

namespace {
using Core::FossilAndStone::MeshCombiner;

// Makes a new mesh on each call, so no two children share one.
std::shared_ptr<Engine::Mesh> Triangle() {
    Engine::MeshData data;
    data.Positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    data.Submeshes = {{0, 1, 2}};
    data.RecalculateBounds();
    return std::make_shared<Engine::Mesh>(data);
}

class MeshCombinerCase : public ::testing::Test {
protected:
    void SetUp() override { Engine::PlayerLoop::Reset(); }
    void TearDown() override { Engine::PlayerLoop::Reset(); }

    // Without a parent the child goes under rock, which must be set by then. The position is local
    // to whichever parent is used.
    Engine::GameObject& Child(const char* name, std::shared_ptr<Engine::Material> material,
                              glm::vec3 position, Engine::Transform* parent = nullptr) {
        Engine::GameObject& child = Engine::GameObject::Create(name, parent ? parent : &rock->GetTransform());
        child.GetTransform().SetLocalPosition(position);
        child.AddComponent<Engine::MeshFilter>().SetSharedMesh(Triangle());
        child.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(std::move(material));
        return child;
    }

    Engine::GameObject* rock = nullptr;
    std::shared_ptr<Engine::Material> a = std::make_shared<Engine::Material>("A");
    std::shared_ptr<Engine::Material> b = std::make_shared<Engine::Material>("B");
};
}  // namespace

TEST_F(MeshCombinerCase, MergesActiveUnskippedChildrenByMaterialAndLeavesThemAsTheyAre) {
    rock = &Engine::GameObject::Create("Rock");
    rock->GetTransform().SetPosition({10, 0, 0});
    Engine::GameObject& first = Child("first", a, {1, 0, 0});
    Engine::GameObject& hidden = Child("hidden renderer", b, {0, 2, 0});
    // A disabled renderer does not exclude a mesh, unlike an inactive object; this child still
    // supplies the submesh for material b.
    hidden.GetComponent<Engine::MeshRenderer>()->SetEnabled(false);
    Engine::GameObject& inactive = Child("inactive", a, {0, 0, 3});
    inactive.SetActive(false);
    Engine::GameObject& skipped = Child("skipped", b, {0, 0, 4});
    Child("grandchild", a, {0, 0, 5}, &first.GetTransform());

    auto& combiner = rock->AddComponent<MeshCombiner>();
    combiner.SetMeshFiltersToSkip({skipped.GetComponent<Engine::MeshFilter>()});
    combiner.CombineMeshes();
    // The reference points into the first merged mesh, which the second CombineMeshes call frees,
    // so it must not be read after that.
    const Engine::MeshData& merged = combiner.CombinedMesh()->GetData();
    EXPECT_EQ(merged.VertexCount(), 9u) << "first, its grandchild and the hidden-renderer child";
    ASSERT_EQ(merged.Submeshes.size(), 2u);
    // Material a covers first and its grandchild, 2 * 3 = 6 indices. Submeshes and materials share
    // their order, so index 0 is a in both lists.
    EXPECT_EQ(merged.Submeshes[0].size(), 6u);
    auto& materials = rock->GetComponent<Engine::MeshRenderer>()->GetSharedMaterials();
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(materials[0], a);
    // The rock stands at x = 10 and first at x = 11 in the world; the merged vertex holds the
    // difference, 1.
    EXPECT_EQ(merged.Positions[0], glm::vec3(1, 0, 0)) << "in the rock's own space";
    EXPECT_FALSE(hidden.GetComponent<Engine::MeshRenderer>()->IsEnabled());
    EXPECT_FALSE(inactive.ActiveSelf());

    // A weak pointer, so the test does not itself keep the old mesh alive.
    std::weak_ptr<Engine::Mesh> old = combiner.CombinedMesh();
    // Switching off first takes its grandchild along, which leaves the three vertices of the child
    // with the disabled renderer.
    first.SetActive(false);
    combiner.CombineMeshes();
    EXPECT_EQ(combiner.CombinedMesh()->GetData().VertexCount(), 3u);
    EXPECT_TRUE(old.expired()) << "the previous merged mesh is freed";
}

TEST_F(MeshCombinerCase, NothingToMergeGivesAnEmptyMesh) {
    rock = &Engine::GameObject::Create("Empty rock");
    auto& combiner = rock->AddComponent<MeshCombiner>();
    combiner.CombineMeshes();
    // The combiner still provides a mesh when nothing was found, so callers get an empty one and
    // not null.
    EXPECT_TRUE(combiner.CombinedMesh()->GetData().Empty());
}
