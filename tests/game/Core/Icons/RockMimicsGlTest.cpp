/*
 * Draws preview rocks in a GL scene and reads pixels back, both from the picture made for a rock
 * and from shots of the whole screen. The fixture sets up the camera and the sun, and LayPreview
 * takes a rock from template to picture. The cases then compare pixels where a rock lies with a
 * background pixel from near the corner of the same shot.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Core/PlayerLoop.h"
#include "engine/Data/SceneFile.h"
#include "engine/Render/MeshRenderer.h"
#include "game/Core/Icons/RockMimics.h"
#include "game/Core/Stone/StoneStats.h"
#include "game/Core/StoneGeneration/RandomRockData.h"
#include "tests/game/Core/Common/GameGlTest.h"

namespace {
using Core::CompleteRock::NotReadyRock;
using View::Rock::RockMimics;

// Shipped preview rocks drawn through GL as their pictures, under the dig's orthographic camera.
// VASTREL_SCREENSHOT_OUT=<prefix> writes <prefix>-impostors.png.
class RockMimicsGlTest : public GameTest::GameGlTest {
protected:
    void SetUp() override {
        GameGlTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone, so it has
        // to be asked for here before anything is added to the scene.
        if (IsSkipped() || HasFatalFailure()) return;
        camera = &AddCamera({0, 0, -10}, {0.55f, 0.45f, 0.32f, 1});
        camera->SetOrthographic(true);
        // The size is half the visible height, so y runs from -6 to 6 and the lowest rock of the
        // eight, at y = -5.0, has its centre in view.
        camera->SetOrthographicSize(6);
        AddSun({35, 25, 0}, Engine::Color(0.35f, 0.35f, 0.35f, 1));
    }

    // A preview rock of the kind lying at the point, drawn as its picture.
    RockMimics* LayPreview(const char* kind, glm::vec3 at, int seed) {
        auto* stats = Core::Stone::StoneStats::LoadFromResources(kind);
        EXPECT_NE(stats, nullptr) << kind;
        Engine::GameObject* copy = Engine::Templates::Instantiate("Prefabs/Rocks/Preview");
        EXPECT_NE(copy, nullptr);
        // The expectations above record a failure but do not return, so the null cases leave here;
        // the callers assert on the result.
        if (stats == nullptr || copy == nullptr) return nullptr;
        copy->GetTransform().SetPosition(at);
        auto split = Core::Stone::StoneSplitter::Split(copy->GetTransform(), *stats, seed, {});
        EXPECT_TRUE(split);
        if (!split) return nullptr;
        // Init takes the split stone by move, so split must not be read after this. It comes
        // before TakeScreenshot, which pictures the rock as it then is.
        copy->GetComponent<NotReadyRock>()->Init(std::move(*split), *stats);
        auto* mimics = copy->GetComponent<RockMimics>();
        mimics->TakeScreenshot();
        return mimics;
    }
    static int Opaque(const Engine::Texture2D& texture) {
        int opaque = 0;
        // Alpha above 200 of 255 counts as solid, which leaves faint edge pixels out of the
        // silhouette.
        for (const Engine::Color32& pixel : texture.GetPixels32()) opaque += pixel.a > 200;
        return opaque;
    }

    Engine::Camera* camera = nullptr;
};

TEST_F(RockMimicsGlTest, ThePicturesPixelsAreTheRocksAndTheRockItselfIsNotDrawn) {
    RockMimics* mimics = LayPreview("Limestone", {0, 0, 0}, 12);
    ASSERT_NE(mimics, nullptr);
    ASSERT_TRUE(mimics->IsShown());
    const Engine::Texture2D& picture = *mimics->Sprite()->GetTexture();
    int opaque = Opaque(picture);
    // A rock of about 0.9 units in a one-unit render: a large silhouette, with clear corners.
    EXPECT_GT(opaque, picture.Width() * picture.Height() / 4);
    // Multiplied before dividing, as 9 / 10 alone is 0 in integers. A picture of 100 by 100 would
    // need more than 2500 and fewer than 9000 solid pixels.
    EXPECT_LT(opaque, picture.Width() * picture.Height() * 9 / 10);
    EXPECT_EQ(picture.GetPixel32(2, 2).a, 0);
    EXPECT_GT(picture.GetPixel32(picture.Width() / 2, picture.Height() / 2).a, 200) << "centred on the rock";
    EXPECT_FALSE(mimics->GetGameObject().GetComponent<Engine::MeshRenderer>()->IsEnabled());

    // On screen it is the picture that shows: hiding it leaves the ground bare.
    auto shown = Shot("single");
    ASSERT_NE(shown, nullptr);
    // A pixel by the corner gives the ground colour; this holds only while no rock reaches that
    // corner.
    Engine::Color32 background = shown->GetPixel32(2, 2);
    glm::ivec2 centre(shown->Width() / 2, shown->Height() / 2);
    EXPECT_NE(shown->GetPixel32(centre.x, centre.y), background);
    mimics->SpriteRenderer()->SetEnabled(false);
    auto bare = Shot("bare");
    EXPECT_EQ(bare->GetPixel32(centre.x, centre.y), background);
}

TEST_F(RockMimicsGlTest, ALocationsEightLyingRocksAreDrawnAsTheirPictures) {
    const char* kinds[] = {"Limestone", "Sandstone", "Clay",       "FlintNodule",
                           "Tuff",      "Boulder",   "Concretion", "SideriteNodule"};
    std::vector<glm::vec3> points;
    // Two columns at x = -1.6 and 1.6, with rows 2.9 apart and the right column 0.6 lower: row 3
    // gives (-1.6, -4.4) and (1.6, -5.0). Left comes before right in each row, so points[i]
    // belongs to kinds[i].
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 2; ++column)
            points.push_back(
                {column == 0 ? -1.6f : 1.6f, 4.3f - 2.9f * row + (column == 0 ? 0.0f : -0.6f), 0});
    for (int i = 0; i < 8; ++i) ASSERT_NE(LayPreview(kinds[i], points[i], 20 + i), nullptr);
    auto shot = Shot("impostors");
    ASSERT_NE(shot, nullptr);
    Engine::Color32 background = shot->GetPixel32(2, 2);
    for (const glm::vec3& point : points) {
        // Projected through the camera that took the shot, so the pixel read is the one over the
        // rock's centre.
        glm::vec3 screen = camera->WorldToScreenPoint(point);
        EXPECT_NE(shot->GetPixel32(static_cast<int>(screen.x), static_cast<int>(screen.y)), background)
            << "a rock at " << point.x << ", " << point.y;
    }
}
}  // namespace
