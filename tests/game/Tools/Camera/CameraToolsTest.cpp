/*
 * Checks that capturing a camera gives a sprite sized by the render texture it reads, and that the
 * texture lives no longer than the sprite. The camera's own target is tried first, then an
 * explicit texture with a requested size.
 */
#include "game/Tools/Camera/CameraTools.h"

#include <gtest/gtest.h>

#include "engine/Core/GameObject.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Render/Texture2D.h"

using QuovarExtentions::CameraTools;

namespace {
class CameraToolsTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::PlayerLoop::Reset(); }
    void TearDown() override { Engine::PlayerLoop::Reset(); }
};
}  // namespace

TEST_F(CameraToolsTest, CaptureMakesASpriteOfTheTargetSizeThatOwnsItsTexture) {
    auto& camera = Engine::GameObject::Create("Icon Camera").AddComponent<Engine::Camera>();
    // Without a target texture there is nothing to read, and the result is null.
    EXPECT_EQ(CameraTools::CaptureScreen(camera), nullptr);

    auto target = std::make_shared<Engine::RenderTexture>(64, 32);
    camera.SetTargetTexture(target);
    // A weak pointer observes the texture without keeping it alive, so it expires once the sprite
    // leaves the inner scope.
    std::weak_ptr<Engine::Texture2D> texture;
    {
        auto sprite = CameraTools::CaptureScreen(camera);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->GetTexture()->Width(), 64);
        EXPECT_EQ(sprite->GetTexture()->Height(), 32);
        EXPECT_EQ(sprite->GetPivot(), glm::vec2(0, 0));
        EXPECT_FLOAT_EQ(sprite->GetRect().width, 64);
        texture = sprite->GetTexture();
    }
    EXPECT_TRUE(texture.expired());

    auto other = std::make_shared<Engine::RenderTexture>(16, 16);
    auto sprite = CameraTools::CaptureScreen(camera, other, 100, 8);  // no wider than the texture it reads
    ASSERT_NE(sprite, nullptr);
    // The requested width of 100 is cut to the texture's 16, while the height of 8 fits and is
    // kept.
    EXPECT_EQ(sprite->GetTexture()->Width(), 16);
    EXPECT_EQ(sprite->GetTexture()->Height(), 8);
    EXPECT_EQ(camera.GetTargetTexture(), nullptr);
}
