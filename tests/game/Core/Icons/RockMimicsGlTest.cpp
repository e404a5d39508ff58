#include <dlfcn.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/Core/Log.h"
#include "engine/Core/Paths.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Core/Random.h"
#include "engine/Data/Resources.h"
#include "engine/Data/SceneFile.h"
#include "engine/Render/ArtCache.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Gl/Window.h"
#include "engine/Render/Graphics.h"
#include "engine/Render/Light.h"
#include "engine/Render/MeshRenderer.h"
#include "game/Core/Icons/RockMimics.h"
#include "game/Core/Stone/StoneStats.h"
#include "game/Core/StoneGeneration/RandomRockData.h"
#include "game/Core/StoneGeneration/RuntimeFracture.h"
#include "game/Setup/GameSetup.h"
#include "libs/MemorySaveSystem/Memory.h"
#include "tests/engine/Render/VirtualDisplay.h"

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libX11\nleak:libxcb\nleak:libGLX\nleak:libGL\nleak:libEGL\nleak:swrast\nleak:libgallium\n"
           "leak:libLLVM\nleak:libSDL2\nleak:libdbus\nleak:libglapi\nleak:dri\n";
}

namespace {
using Core::CompleteRock::NotReadyRock;
using View::Rock::RockMimics;

// Shipped preview rocks drawn through GL as their pictures, under the dig's orthographic camera.
// VASTREL_SCREENSHOT_OUT=<prefix> writes <prefix>-impostors.png.
class RockMimicsGlTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        display = new EngineTest::VirtualDisplay();
        dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
    }
    static void TearDownTestSuite() {
        delete display;
        display = nullptr;
    }
    void SetUp() override {
        if (!display->Ready()) GTEST_SKIP() << "no display and no Xvfb";
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        Engine::PlayerLoop::Reset();
        Engine::PlayerLoop::UseManualClock();
        Game::RegisterAllTypes();
        Engine::Random::InitState(5);
        Core::FossilAndStone::RuntimeFracture::ClearCache();
        dataFolder =
            std::filesystem::temp_directory_path() / ("vastrel-mimics-gl-" + std::to_string(::getpid()));
        Engine::Paths::SetDataFolder(dataFolder);
        MemorySaveSystem::Memory::ResetForTests();
        window = Engine::Window::Open(Engine::WindowOptions{"Vastrel impostors", 270, 480, false, false});
        ASSERT_NE(window, nullptr);
        auto& cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<Engine::Camera>();
        camera->SetMainCamera(true);
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(6);
        camera->SetBackgroundColor({0.55f, 0.45f, 0.32f, 1});
        auto& sun = Engine::GameObject::Create("Sun");
        sun.GetTransform().SetEulerAngles({35, 25, 0});
        sun.AddComponent<Engine::Light>();
        Engine::RenderSettings::SetAmbientLight({0.35f, 0.35f, 0.35f, 1});
    }
    void TearDown() override {
        Engine::PlayerLoop::Reset();
        window.reset();
        Engine::Resources::UnloadAll();
        MemorySaveSystem::Memory::ResetForTests();
        Engine::ArtCache::Clear();
        std::error_code ec;
        std::filesystem::remove_all(dataFolder, ec);
    }

    // A preview rock of the kind lying at the point, drawn as its picture.
    RockMimics* LayPreview(const char* kind, glm::vec3 at, int seed) {
        auto* stats = Core::Stone::StoneStats::LoadFromResources(kind);
        EXPECT_NE(stats, nullptr) << kind;
        Engine::GameObject* copy = Engine::Templates::Instantiate("Prefabs/Rocks/Preview");
        EXPECT_NE(copy, nullptr);
        if (stats == nullptr || copy == nullptr) return nullptr;
        copy->GetTransform().SetPosition(at);
        auto split = Core::Stone::StoneSplitter::Split(copy->GetTransform(), *stats, seed, {});
        EXPECT_TRUE(split);
        if (!split) return nullptr;
        copy->GetComponent<NotReadyRock>()->Init(std::move(*split), *stats);
        auto* mimics = copy->GetComponent<RockMimics>();
        mimics->TakeScreenshot();
        return mimics;
    }
    std::unique_ptr<Engine::Texture2D> Shot(const char* name) {
        std::unique_ptr<Engine::Texture2D> shot;
        Engine::Graphics::CaptureNextFrame([&](const Engine::Texture2D& image) {
            shot = std::make_unique<Engine::Texture2D>(image.Width(), image.Height());
            shot->SetPixels32(image.GetPixels32());
        });
        Engine::PlayerLoop::RunFrames(1, 1.0 / 60.0);
        if (const char* out = std::getenv("VASTREL_SCREENSHOT_OUT"); out && shot)
            shot->SavePNG(std::string(out) + "-" + name + ".png");
        return shot;
    }
    static int Opaque(const Engine::Texture2D& texture) {
        int opaque = 0;
        for (const Engine::Color32& pixel : texture.GetPixels32()) opaque += pixel.a > 200;
        return opaque;
    }

    static inline EngineTest::VirtualDisplay* display = nullptr;
    std::unique_ptr<Engine::Window> window;
    std::filesystem::path dataFolder;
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
    EXPECT_LT(opaque, picture.Width() * picture.Height() * 9 / 10);
    EXPECT_EQ(picture.GetPixel32(2, 2).a, 0);
    EXPECT_GT(picture.GetPixel32(picture.Width() / 2, picture.Height() / 2).a, 200) << "centred on the rock";
    EXPECT_FALSE(mimics->GetGameObject().GetComponent<Engine::MeshRenderer>()->IsEnabled());

    // On screen it is the picture that shows: hiding it leaves the ground bare.
    auto shown = Shot("single");
    ASSERT_NE(shown, nullptr);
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
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 2; ++column)
            points.push_back(
                {column == 0 ? -1.6f : 1.6f, 4.3f - 2.9f * row + (column == 0 ? 0.0f : -0.6f), 0});
    for (int i = 0; i < 8; ++i) ASSERT_NE(LayPreview(kinds[i], points[i], 20 + i), nullptr);
    auto shot = Shot("impostors");
    ASSERT_NE(shot, nullptr);
    Engine::Color32 background = shot->GetPixel32(2, 2);
    for (const glm::vec3& point : points) {
        glm::vec3 screen = camera->WorldToScreenPoint(point);
        EXPECT_NE(shot->GetPixel32(static_cast<int>(screen.x), static_cast<int>(screen.y)), background)
            << "a rock at " << point.x << ", " << point.y;
    }
}
}  // namespace
