/*
 * Covers the life of the picture that stands in for a rock: made by TakeScreenshot, shown in place
 * of the meshes, and released either by Destroy or along with the object that holds it. LyingRock
 * supplies a playable rock under a spawn point, while one case uses the preview template, which
 * brings its own picture objects. The last case takes the camera's prefab away and expects the
 * rock to stay drawn as itself.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/Core/GameObject.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Core/Transform.h"
#include "engine/Data/SceneFile.h"
#include "engine/Render/MeshRenderer.h"
#include "game/Core/Icons/RockMimics.h"
#include "game/Core/StoneGeneration/RandomRockData.h"
#include "game/Core/StoneGeneration/RockCreator.h"
#include "tests/game/Core/StoneGeneration/RockFixture.h"

namespace {
using namespace Core::CompleteRock;
using View::Rock::RockMimics;

// Parent first, then each child's subtree in order, so objects added later as the root's last
// child end up at the end of the list.
void Layers(Engine::GameObject& object, std::vector<int>& out) {
    out.push_back(object.GetLayer());
    for (const auto& child : object.Children()) Layers(*child, out);
}

class MimicsCase : public RockTest::RockCase {
protected:
    // A playable rock lying on a spawn point at the preview's scale, turned a little.
    IRock* LyingRock() {
        IRock* rock = RockCreator::CreateRock(Core::Fossil::FossilData::LoadFromResources("Ammonite"), *stone,
                                              1, &tool, "test_a", 2);
        EXPECT_NE(rock, nullptr);
        point = &Engine::GameObject::Create("Spawn point");
        point->GetTransform().SetPosition({3, -2, 1});
        // Passing false keeps the local values instead of the world ones, so the rock moves to the
        // point, (3, -2, 1) in the world. The scale and turn set next are relative to it.
        rock->GetGameObject().GetTransform().SetParent(&point->GetTransform(), false);
        rock->GetGameObject().GetTransform().SetLocalScale(glm::vec3(0.5f));
        rock->GetGameObject().GetTransform().SetLocalEulerAngles({0, 30, 0});
        return rock;
    }
    // A rock without a mesh renderer counts as not drawn, the same as one whose renderer is
    // disabled.
    static bool Drawn(IRock& rock) {
        auto* renderer = rock.GetGameObject().GetComponent<Engine::MeshRenderer>();
        return renderer != nullptr && renderer->IsEnabled();
    }

    // A member and not a local of LyingRock, because the rock is created with its address and
    // outlives that call.
    Core::FossilAndStone::NullPieceInteract tool;
    Engine::GameObject* point = nullptr;
};

TEST_F(MimicsCase, APictureTakesTheRocksPlaceAndLeavesItWhereAndAsItWas) {
    IRock* rock = LyingRock();
    Engine::GameObject& object = rock->GetGameObject();
    std::vector<int> layersBefore;
    Layers(object, layersBefore);
    auto& mimics = object.AddComponent<RockMimics>();
    ASSERT_NE(mimics.SpriteRenderer(), nullptr) << "a component added at run time makes its picture";
    ASSERT_NE(mimics.SpriteRendererParent(), nullptr);
    EXPECT_NE(mimics.SpriteRendererParent(), &object.GetTransform())
        << "the animations get a parent of their own";
    EXPECT_EQ(mimics.SpriteRenderer()->GetSortingOrder(), 1);

    mimics.TakeScreenshot();
    ASSERT_TRUE(mimics.IsShown());
    EXPECT_FALSE(Drawn(*rock)) << "the meshes are hidden behind the picture";
    EXPECT_EQ(object.GetTransform().GetParent(), &point->GetTransform());
    EXPECT_EQ(object.GetTransform().GetLocalScale(), glm::vec3(0.5f));
    std::vector<int> layersAfter;
    Layers(object, layersAfter);
    // The component has added picture objects to the rock which the first list lacks. They come
    // last in the walk, so cutting to the old length leaves the rock's own objects to compare.
    layersAfter.resize(layersBefore.size());
    EXPECT_EQ(layersAfter, layersBefore) << "the rock is on the camera's layer only while it is rendered";

    Core::Stone::ScreenshotTaker* taker = Core::Stone::ScreenshotTaker::Instance();
    glm::vec3 camera = taker->GetTransform().GetPosition();
    EXPECT_NEAR(camera.x, 3, 1e-4);
    EXPECT_NEAR(camera.y, -2, 1e-4);
    // The camera stands 60 units in front of the rock along z: from the rock's 1 that is -59.
    EXPECT_NEAR(camera.z, 1 - 60, 1e-4);

    const auto& sprite = mimics.Sprite();
    EXPECT_EQ(sprite->GetTexture()->Width(), 524);
    EXPECT_EQ(sprite->GetTexture()->Height(), 524);
    Engine::Bounds bounds = mimics.SpriteRenderer()->GetBounds();
    EXPECT_NEAR(bounds.Size().x, 2.62f, 0.01f) << "524 px at 100 px a unit, at the rock's scale of 0.5";
    EXPECT_NEAR(bounds.Size().y, 2.62f, 0.01f);
    EXPECT_NEAR(glm::distance(bounds.Center(), object.GetTransform().GetPosition()), 0, 1e-4)
        << "the picture is centred on the rock";
    // glm::quat(1, 0, 0, 0) is the identity, w coming first. A quaternion and its negative are the
    // same rotation, so the absolute dot product is compared with 1.
    EXPECT_NEAR(
        glm::abs(glm::dot(mimics.SpriteRenderer()->GetTransform().GetRotation(), glm::quat(1, 0, 0, 0))), 1,
        1e-5)
        << "it faces the camera as the render did, whatever the rock's own turn";
}

TEST_F(MimicsCase, ThePickedRockIsDrawnAgainWithThePicturesTurnAndThePictureIsFreed) {
    IRock* rock = LyingRock();
    Engine::GameObject& object = rock->GetGameObject();
    auto& mimics = object.AddComponent<RockMimics>();
    mimics.TakeScreenshot();
    // Weak pointers watch the sprite and its texture without keeping them alive; a shared pointer
    // held here would make the expiry checks fail.
    std::weak_ptr<Engine::Sprite> sprite = mimics.Sprite();
    std::weak_ptr<Engine::Texture2D> texture = mimics.Sprite()->GetTexture();
    // A Ref tests false once its object is destroyed, where a plain pointer would dangle.
    Engine::Ref<Engine::GameObject> picture = &mimics.SpriteRenderer()->GetGameObject();
    // Both rotations are read before the wiggle, as they are the starting points from which the
    // expected turn is worked out.
    glm::quat own = object.GetTransform().GetRotation();
    glm::quat before = mimics.SpriteRenderer()->GetTransform().GetRotation();
    // An idle wiggle has turned the picture.
    mimics.SpriteRendererParent()->SetLocalEulerAngles({0, 0, 1.5f});
    // Multiplying by the inverse of the earlier rotation leaves just the wiggle, as a turn in
    // world space. That is why it is applied on the left of the rock's own rotation below.
    glm::quat turn = mimics.SpriteRenderer()->GetTransform().GetRotation() * glm::inverse(before);

    mimics.Destroy();
    // A frame is run before the checks so that the destruction can be carried through by the
    // player loop.
    Engine::PlayerLoop::RunFrames(1, 1.0 / 60);
    EXPECT_TRUE(Drawn(*rock));
    EXPECT_NEAR(glm::abs(glm::dot(object.GetTransform().GetRotation(), turn * own)), 1, 1e-5)
        << "the rock keeps its own turn plus the picture's";
    EXPECT_FALSE(picture) << "the picture object is gone";
    EXPECT_EQ(object.GetComponent<RockMimics>(), nullptr);
    EXPECT_TRUE(sprite.expired()) << "its pixels go with it";
    EXPECT_TRUE(texture.expired());
}

TEST_F(MimicsCase, APictureGoingWithItsSceneFreesItsPixels) {
    IRock* rock = LyingRock();
    auto& mimics = rock->GetGameObject().AddComponent<RockMimics>();
    mimics.TakeScreenshot();
    std::weak_ptr<Engine::Texture2D> texture = mimics.Sprite()->GetTexture();
    // The rock is a child of the spawn point and goes with it. Nothing calls mimics.Destroy()
    // here, so the teardown itself has to free the texture.
    Engine::Destroy(*point);
    Engine::PlayerLoop::RunFrames(1, 1.0 / 60);
    EXPECT_TRUE(texture.expired());
}

TEST_F(MimicsCase, ThePreviewTemplateShowsItsPictureInsteadOfThePreview) {
    Engine::GameObject* copy = Engine::Templates::Instantiate("Prefabs/Rocks/Preview");
    ASSERT_NE(copy, nullptr);
    auto* preview = copy->GetComponent<NotReadyRock>();
    auto* mimics = copy->GetComponent<RockMimics>();
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(mimics, nullptr);
    ASSERT_NE(mimics->SpriteRenderer(), nullptr) << "the template's own picture";
    EXPECT_EQ(mimics->SpriteRenderer()->GetTransform().GetParent(), mimics->SpriteRendererParent());
    EXPECT_EQ(mimics->SpriteRendererParent()->GetParent(), &copy->GetTransform());
    auto split = Core::Stone::StoneSplitter::Split(copy->GetTransform(), *stone, 4, {});
    ASSERT_TRUE(split);
    // The preview gets its stone before the screenshot, so there is a rock to render.
    preview->Init(std::move(*split), *stone);
    mimics->TakeScreenshot();
    EXPECT_TRUE(mimics->IsShown());
    EXPECT_FALSE(copy->GetComponent<Engine::MeshRenderer>()->IsEnabled());
    // The same width as the run-time component gives for a rock at scale 0.5: 524 / 100 * 0.5 =
    // 2.62.
    EXPECT_NEAR(mimics->SpriteRenderer()->GetBounds().Size().x, 2.62f, 0.01f);
}

TEST_F(MimicsCase, WithoutTheScreenshotCameraTheRockStaysDrawnAsItself) {
    // Set before the failure is provoked, as the missing camera is logged as an error and the
    // fixture checks the log.
    errorsExpected = true;
    // Removed before the first TakeScreenshot, since the camera is shared:
    // ScreenshotTaker::Instance() goes on returning the taker it has once made.
    std::filesystem::remove(root / "resources" / "Prefabs" / "ScreenshotTaker.json");
    IRock* rock = LyingRock();
    auto& mimics = rock->GetGameObject().AddComponent<RockMimics>();
    mimics.TakeScreenshot();
    EXPECT_FALSE(mimics.IsShown());
    EXPECT_TRUE(Drawn(*rock));
    EXPECT_TRUE(log.Contains("no screenshot camera"));
}

}  // namespace
