#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/Render/Camera.h"
#include "engine/Render/Gl/Window.h"
#include "engine/Render/Light.h"
#include "engine/Render/Texture2D.h"

namespace EngineTest {

// A window of the given size drawn through Mesa's software GL (on an Xvfb of the program's own when no
// display is set), over a fresh loop on the manual clock, a seeded random state and an empty data folder of
// the case. The case's assets and art go while the window still lives; the program also carries the leak
// suppressions for the system's libraries (lsan-system.supp).
class GlWindowTest : public ::testing::Test {
protected:
    explicit GlWindowTest(glm::ivec2 size = {270, 480}) : _size(size) {}

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The main camera at the position, looking along +z.
    static Engine::Camera& AddCamera(glm::vec3 position, const Engine::Color& background);
    // A sun at the angles; the ambient light too, when given.
    static Engine::Light& AddSun(glm::vec3 angles, std::optional<Engine::Color> ambient = {});
    // Runs one frame and returns its picture, or null when none was drawn.
    // VASTREL_SCREENSHOT_OUT=<prefix> also writes it to <prefix>-<name>.png.
    static std::unique_ptr<Engine::Texture2D> Shot(const std::string& name);

    std::unique_ptr<Engine::Window> window;
    std::filesystem::path dataFolder;

private:
    glm::ivec2 _size;
};
}  // namespace EngineTest
