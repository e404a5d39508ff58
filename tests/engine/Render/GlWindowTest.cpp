/*
 * Gives each GL test case a live window and clean engine state, and captures what a frame draws.
 * The display is made once per suite and shared by its cases, while the window and data folder
 * belong to one case. A case adds its camera and light first, then takes a shot, which runs the
 * loop for one frame.
 */
#include "tests/engine/Render/GlWindowTest.h"

#include <unistd.h>

#include <cstdlib>

#include "engine/Core/GameObject.h"
#include "engine/Core/Paths.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Core/Random.h"
#include "engine/Data/Resources.h"
#include "engine/Render/ArtCache.h"
#include "engine/Render/Graphics.h"
#include "tests/engine/Render/VirtualDisplay.h"

// Linked into each GL test program, where the leak checker looks for it.
extern "C" const char* __lsan_default_suppressions() {
    return
#include "LsanSystemSupp.inc"
        ;
}

namespace EngineTest {
namespace {
// Null outside a suite's run; SetUp relies on that to skip.
VirtualDisplay* display = nullptr;
}

void GlWindowTest::SetUpTestSuite() {
    display = new VirtualDisplay();
    // The environment has to be set before SetUp opens the first window.
    UseSoftwareGl();
}

void GlWindowTest::TearDownTestSuite() {
    delete display;
    display = nullptr;
}

void GlWindowTest::SetUp() {
    // A skipped case still goes through TearDown, with a null window and an empty dataFolder.
    if (display == nullptr || !display->Ready()) GTEST_SKIP() << "no display and no Xvfb";
    Engine::PlayerLoop::Reset();
    Engine::PlayerLoop::UseManualClock();
    Engine::Random::InitState(5);
    // The process id keeps test programs that run at the same time out of each other's folder.
    dataFolder = std::filesystem::temp_directory_path() / ("vastrel-gl-test-" + std::to_string(::getpid()));
    Engine::Paths::SetDataFolder(dataFolder);
    Engine::Resources::UnloadAll();
    Engine::ArtCache::Clear();
    window = Engine::Window::Open(Engine::WindowOptions{"Vastrel test", _size.x, _size.y, false, false});
    ASSERT_NE(window, nullptr);
}

void GlWindowTest::TearDown() {
    Engine::PlayerLoop::Reset();
    Engine::Resources::UnloadAll();
    Engine::ArtCache::Clear();
    window.reset();
    if (!dataFolder.empty()) {
        // With an error code, a failed removal doesn't throw out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(dataFolder, ec);
    }
}

Engine::Camera& GlWindowTest::AddCamera(glm::vec3 position, const Engine::Color& background) {
    auto& object = Engine::GameObject::Create("Main Camera");
    object.GetTransform().SetPosition(position);
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.SetMainCamera(true);
    camera.SetBackgroundColor(background);
    return camera;
}

Engine::Light& GlWindowTest::AddSun(glm::vec3 angles, std::optional<Engine::Color> ambient) {
    auto& object = Engine::GameObject::Create("Sun");
    object.GetTransform().SetEulerAngles(angles);
    // The ambient light is a global render setting, not part of the light; without a value it
    // stays as it was.
    if (ambient) Engine::RenderSettings::SetAmbientLight(*ambient);
    return object.AddComponent<Engine::Light>();
}

std::unique_ptr<Engine::Texture2D> GlWindowTest::Shot(const std::string& name) {
    std::unique_ptr<Engine::Texture2D> shot;
    Engine::Graphics::CaptureNextFrame([&](const Engine::Texture2D& image) {
        // The picture is copied so that it outlives the callback.
        shot = std::make_unique<Engine::Texture2D>(image.Width(), image.Height());
        shot->SetPixels32(image.GetPixels32());
    });
    Engine::PlayerLoop::RunFrames(1, 1.0 / 60.0);
    if (const char* out = std::getenv("VASTREL_SCREENSHOT_OUT"); out && shot)
        shot->SavePNG(std::string(out) + "-" + name + ".png");
    return shot;
}
}  // namespace EngineTest
