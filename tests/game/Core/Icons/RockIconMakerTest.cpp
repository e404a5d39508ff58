/*
 * Renders rocks to icons through the shared screenshot camera and checks what the render leaves
 * behind. One case compares a stored rock's active flag, parent, scale and layers before and after
 * Icon(); the other calls ScreenshotTaker directly and reads the camera's size and enabled flag
 * afterwards.
 */
#include <gtest/gtest.h>

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "game/Core/Icons/RockIconMaker.h"
#include "game/Core/StoneGeneration/RockCreator.h"
#include "tests/game/Core/StoneGeneration/RockFixture.h"

namespace {
using namespace Core::CompleteRock;
using IconCase = RockTest::RockCase;

// Walks parent before children, so two walks over an unchanged hierarchy give lists that can be
// compared element by element.
void Layers(Engine::GameObject& object, std::vector<int>& out) {
    out.push_back(object.GetLayer());
    for (const auto& child : object.Children()) Layers(*child, out);
}
}  // namespace

TEST_F(IconCase, APictureOfAStoredRockLeavesItAsItWas) {
    Core::FossilAndStone::NullPieceInteract tool;
    IRock* rock = RockCreator::CreateRock(Core::Fossil::FossilData::LoadFromResources("Ammonite"), *stone, 1,
                                          &tool, "test_a", 2);
    ASSERT_NE(rock, nullptr);
    Engine::GameObject& holder = Engine::GameObject::Create("Backpack's container");
    holder.SetActive(false);
    rock->TakeToInventory(holder.GetTransform());
    // A scale other than one, so a scale reset for the render and not put back would show.
    rock->GetGameObject().GetTransform().SetLocalScale({2, 2, 2});
    std::vector<int> before;
    Layers(rock->GetGameObject(), before);

    std::shared_ptr<Engine::Sprite> icon = rock->Icon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetTexture()->Width(), 524);
    EXPECT_FALSE(rock->GetGameObject().ActiveSelf());
    EXPECT_EQ(rock->GetGameObject().GetTransform().GetParent(), &holder.GetTransform());
    EXPECT_EQ(rock->GetGameObject().GetTransform().GetLocalScale(), glm::vec3(2, 2, 2));
    std::vector<int> after;
    Layers(rock->GetGameObject(), after);
    EXPECT_EQ(after, before);

    // A rock whose own flag is on but lies under an inactive holder comes back on.
    rock->GetGameObject().SetActive(true);
    rock->Icon();
    EXPECT_TRUE(rock->GetGameObject().ActiveSelf());
}

TEST_F(IconCase, TheDefaultSizeIsTheCamerasFirstSize) {
    Core::Stone::ScreenshotTaker* taker = Core::Stone::ScreenshotTaker::Instance();
    ASSERT_NE(taker, nullptr);
    EXPECT_EQ(Core::Stone::ScreenshotTaker::Instance(), taker);
    // Read before the camera is changed, to have the starting size to compare with.
    float first = taker->DefaultOrtographicSize();
    taker->Camera()->SetOrthographicSize(first * 3);
    auto texture = std::make_shared<Engine::RenderTexture>(64, 64, 24);
    // A size of -1 asks for the default, so the camera must end at first and not at the first * 3
    // set above.
    ASSERT_NE(taker->Do(texture, -1), nullptr);
    EXPECT_FLOAT_EQ(taker->Camera()->GetOrthographicSize(), first);
    EXPECT_FALSE(taker->Camera()->IsEnabled()) << "it draws only when asked";
}
