#include <dlfcn.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/Core/Log.h"
#include "engine/Core/Paths.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Core/Random.h"
#include "engine/Data/Resources.h"
#include "engine/Render/ArtCache.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Gl/Window.h"
#include "engine/Render/Graphics.h"
#include "engine/Render/Light.h"
#include "game/Core/Stone/StonePiecesCompound.h"
#include "game/Core/Stone/StoneStats.h"
#include "game/Core/StoneGeneration/RockCreator.h"
#include "game/Core/StoneGeneration/RuntimeFracture.h"
#include "game/Setup/GameSetup.h"
#include "libs/MemorySaveSystem/Memory.h"
#include "tests/engine/Render/VirtualDisplay.h"

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libX11\nleak:libxcb\nleak:libGLX\nleak:libGL\nleak:libEGL\nleak:swrast\nleak:libgallium\n"
           "leak:libLLVM\nleak:libSDL2\nleak:libdbus\nleak:libglapi\nleak:dri\n";
}

namespace {
using namespace Core::CompleteRock;

void Remesh(IRock* rock) {
    if (auto* base = dynamic_cast<RockBase*>(rock)) base->UpdateMesh();
}

// A shipped limestone rock drawn through GL, struck, and again after its restore from the record.
// VASTREL_SCREENSHOT_OUT=<prefix> writes <prefix>-whole.png, -struck.png and -restored.png.
class RockGlTest : public ::testing::Test {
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
            std::filesystem::temp_directory_path() / ("vastrel-rock-gl-" + std::to_string(::getpid()));
        Engine::Paths::SetDataFolder(dataFolder);
        MemorySaveSystem::Memory::ResetForTests();
        window = Engine::Window::Open(Engine::WindowOptions{"Vastrel rock", 270, 480, false, false});
        ASSERT_NE(window, nullptr);
        auto& cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject.GetTransform().SetPosition({0, 0, -3.2f});
        camera = &cameraObject.AddComponent<Engine::Camera>();
        camera->SetMainCamera(true);
        camera->SetBackgroundColor({0.1f, 0.12f, 0.2f, 1});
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
    // Pixels that are not the background, and those that differ clearly from the same pixel of another shot.
    static int Covered(const Engine::Texture2D& shot) {
        int covered = 0;
        Engine::Color32 background = shot.GetPixel32(2, 2);
        for (int y = 0; y < shot.Height(); ++y)
            for (int x = 0; x < shot.Width(); ++x) covered += shot.GetPixel32(x, y) != background;
        return covered;
    }
    static int Changed(const Engine::Texture2D& a, const Engine::Texture2D& b) {
        int changed = 0;
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x) {
                glm::ivec4 d = glm::ivec4(a.GetPixel32(x, y)) - glm::ivec4(b.GetPixel32(x, y));
                changed += std::abs(d.r) + std::abs(d.g) + std::abs(d.b) > 60;
            }
        return changed;
    }

    static inline EngineTest::VirtualDisplay* display = nullptr;
    std::unique_ptr<Engine::Window> window;
    std::filesystem::path dataFolder;
    Engine::Camera* camera = nullptr;
    Core::FossilAndStone::NullPieceInteract tool;
    Engine::LogCapture log;
};

TEST_F(RockGlTest, AStruckRockShowsItsCracksAndGlowLiveAndAfterItsRestore) {
    auto* kind = Core::Stone::StoneStats::LoadFromResources("Limestone");
    ASSERT_NE(kind, nullptr);
    IRock* rock = RockCreator::CreateRock(nullptr, *kind, 1, &tool, "", 17);
    ASSERT_NE(rock, nullptr);
    rock->GetGameObject().GetTransform().SetEulerAngles({15, 200, 0});
    Remesh(rock);
    auto whole = Shot("whole");
    ASSERT_NE(whole, nullptr);

    // Strike the pieces facing the camera (the lower-z half), each to a different share of its health.
    const auto& pieces = rock->Stone().Compound()->StonePieces();
    int struck = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        Engine::GameObject& object = pieces[i].Core()->GetGameObject();
        if (object.GetTransform().GetPosition().z > 0) continue;
        float max = pieces[i].Core()->Health().MaxValue();
        pieces[i].Core()->GetDamage(max * (0.3f + 0.5f * static_cast<float>(struck % 3) / 2.0f));
        ++struck;
    }
    ASSERT_GT(struck, 3);
    Remesh(rock);
    Engine::PlayerLoop::RunFrames(2, 1.0 / 60.0);  // near the glow's peak
    auto live = Shot("struck");
    ASSERT_NE(live, nullptr);
    SedimentaryRockSave save = rock->CreateSave();
    glm::vec3 angles = rock->GetGameObject().GetTransform().GetEulerAngles();
    rock->Destroy();
    Engine::PlayerLoop::RunFrames(1, 1.0 / 60.0);

    IRock* restored = RockCreator::CreateFromSave(save, &tool);
    ASSERT_NE(restored, nullptr);
    restored->GetGameObject().GetTransform().SetEulerAngles(angles);
    Remesh(restored);
    Engine::PlayerLoop::RunFrames(30, 1.0 / 60.0);  // the glow has ended
    auto again = Shot("restored");
    ASSERT_NE(again, nullptr);

    int covered = Covered(*whole);
    ASSERT_GT(covered, 5000);
    // No hole where the damaged pieces are: the restored rock covers what the whole one did.
    EXPECT_GT(Covered(*again), covered * 97 / 100);
    EXPECT_GT(Covered(*live), covered * 97 / 100);
    // Cracks (and, live, the glow) change a good part of the struck face.
    EXPECT_GT(Changed(*whole, *live), covered / 20);
    EXPECT_GT(Changed(*whole, *again), covered / 20);
    // The glow brightens the live shot beyond the restored one, whose glow has run out.
    EXPECT_GT(Changed(*live, *again), covered / 50);
}
}  // namespace
