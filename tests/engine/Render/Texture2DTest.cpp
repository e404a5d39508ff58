/*
 * Checks textures and sprites without a window: PNG coding, decoding put off until first use,
 * reading back from the null backend, and the geometry a sprite derives from its rect, pivot and
 * scale. Faulty input is part of it, with the log captured to see that problems are reported.
 */
#include "engine/Render/Texture2D.h"

#include <gmock/gmock.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/Core/Log.h"
#include "engine/Render/Graphics.h"
#include "engine/Render/RenderTexture.h"
#include "engine/Render/Screen.h"
#include "engine/Render/Sprite.h"

namespace {
using namespace Engine;

TEST(Texture2DTest, PngRoundTripKeepsPixelsAndTheBottomRowFirst) {
    Texture2D texture(3, 2);
    texture.SetPixel32(0, 0, {255, 0, 0, 255});    // bottom-left
    texture.SetPixel32(2, 1, {0, 0, 255, 128});    // top-right
    auto png = texture.EncodeToPNG();
    ASSERT_FALSE(png.empty());
    // Starts at another size to show that loading replaces the size as well as the pixels.
    Texture2D loaded(1, 1);
    ASSERT_TRUE(loaded.LoadImage(png));
    EXPECT_EQ(loaded.Width(), 3);
    EXPECT_EQ(loaded.Height(), 2);
    EXPECT_EQ(loaded.GetPixel32(0, 0), Color32(255, 0, 0, 255));
    // The half-transparent blue comes back at full 255, so colour isn't scaled by alpha on the
    // way.
    EXPECT_EQ(loaded.GetPixel32(2, 1), Color32(0, 0, 255, 128));
}

TEST(Texture2DTest, ArtDecodedOnFirstUseHasItsSizeAtOnceAndTheSamePixels) {
    Texture2D source(3, 2);
    source.SetPixel32(2, 1, {0, 0, 255, 128});
    const std::vector<uint8_t> png = source.EncodeToPNG();
    Texture2D lazy(1, 1);
    ASSERT_TRUE(lazy.LoadImageOnUse(png));
    EXPECT_EQ(lazy.Width(), 3);
    EXPECT_EQ(lazy.Height(), 2);
    EXPECT_EQ(lazy.GetPixel32(2, 1), Color32(0, 0, 255, 128));
    EXPECT_EQ(lazy.GetPixels32().size(), 6u);

    // The header is read at once, so bytes that aren't a picture are refused here and not at first
    // use.
    EXPECT_FALSE(Texture2D(1, 1).LoadImageOnUse({'n', 'o', 'p', 'e'}));
    // A sound header over a cut-off body: the size stands, the pixels are transparent and the log says so.
    LogCapture log;
    // A PNG keeps its size at the front, so the first half of the bytes still gives 3 by 2.
    std::vector<uint8_t> cut(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
    Texture2D broken(1, 1, "broken");
    ASSERT_TRUE(broken.LoadImageOnUse(cut));
    EXPECT_EQ(broken.GetPixel32(0, 0), Color32(0, 0, 0, 0));
    // Still 3 * 2 pixels, so callers can index by the size even after a failed decode.
    EXPECT_EQ(broken.GetPixels32().size(), 6u);
    EXPECT_TRUE(log.Contains("Cannot decode texture broken"));
}

TEST(Texture2DTest, UnreadableFilesGiveNullAndALogLine) {
    LogCapture log;
    auto dir = std::filesystem::temp_directory_path() / ("vastrel-texture-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    EXPECT_EQ(Texture2D::LoadPNG(dir / "missing.png"), nullptr);
    {
        std::ofstream(dir / "bad.png") << "not an image";
    }
    EXPECT_EQ(Texture2D::LoadPNG(dir / "bad.png"), nullptr);
    EXPECT_TRUE(log.Contains("bad.png"));
    std::filesystem::remove_all(dir);
}

TEST(Texture2DTest, NullBackendReadsBackABlankImageOfTheSourceSize) {
    Screen::SetSize(540, 960);
    Texture2D image(1, 1);
    image.Fill({9, 9, 9, 9});
    RenderTexture target(128, 64);
    Graphics::ReadPixels(&target, image);
    EXPECT_EQ(image.Width(), 128);
    EXPECT_EQ(image.Height(), 64);
    EXPECT_EQ(image.GetPixel32(5, 5), Color32(0, 0, 0, 0));
    // A null source means the screen, so the image takes the 540 by 960 set above.
    Graphics::ReadPixels(nullptr, image);
    EXPECT_EQ(image.Width(), 540);
    EXPECT_EQ(image.Height(), 960);
}

TEST(SpriteTest, QuadSitsAroundThePivotInWorldUnits) {
    auto texture = std::make_shared<Texture2D>(256, 128);
    // At 50 pixels per unit, 200 by 100 pixels make 4 by 2 units. The pivot at (0, 0) puts the
    // lower left corner on the origin.
    auto sprite = Sprite::Create(texture, {0, 0, 200, 100}, {0, 0}, 50);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->WorldSize(), glm::vec2(4, 2));
    const Bounds& bounds = sprite->QuadMesh().GetBounds();
    EXPECT_EQ(bounds.Min, glm::vec3(0, 0, 0));
    EXPECT_EQ(bounds.Max, glm::vec3(4, 2, 0));
    EXPECT_EQ(sprite->UvRect(), glm::vec4(0, 0, 200.0f / 256.0f, 100.0f / 128.0f));
}

TEST(SpriteTest, RectOutsideTheTextureIsLoggedAndClamped) {
    LogCapture log;
    // From 32 only 32 pixels remain of the 64 asked for, and a scale of 0 falls back to 100. Two
    // faulty arguments, two errors.
    auto sprite = Sprite::Create(std::make_shared<Texture2D>(64, 64), {32, 32, 64, 64}, {0.5f, 0.5f}, 0);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetRect().width, 32);
    EXPECT_EQ(sprite->PixelsPerUnit(), 100);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}
}  // namespace
