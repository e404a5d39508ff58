#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Audio/AudioBackend.h"
#include "engine/Core/Paths.h"
#include "engine/Platform/LocalizationSettings.h"
#include "engine/UI/Button.h"
#include "tests/engine/UI/UiFixture.h"

namespace ViewTest {

// A 540x960 screen with a canvas and an event system, the content of the source tree's data/, the English
// tables and the recording audio back end.
class ViewTest : public EngineTest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        if (const char* source = std::getenv("VASTREL_SOURCE_DIR"))
            Engine::Paths::SetContentFolder(std::filesystem::path(source) / "data");
        Engine::LocalizationSettings::Reset();
        Engine::LocalizationSettings::SetSelectedLocale("en");
        Engine::Audio::SetBackend(nullptr);
    }
    void TearDown() override {
        UiTest::TearDown();
        Engine::LocalizationSettings::Reset();
    }

    // A button in its own rect of the canvas (or the parent), lower-left corner at `position`.
    Engine::Button& ButtonAt(const std::string& name, glm::vec2 position = {0, 0},
                             glm::vec2 size = {200, 100}, Engine::GameObject* parent = nullptr) {
        Engine::Image& image = ImageAt(name, position, size, parent);
        auto& button = image.GetGameObject().AddComponent<Engine::Button>();
        button.SetTargetGraphic(&image);
        return button;
    }
    // The screen point at the centre of a canvas rect placed by Rect (0.5 screen pixels per canvas unit).
    static glm::vec2 Centre(glm::vec2 position, glm::vec2 size) { return (position + size * 0.5f) * 0.5f; }

    // Runs frames covering `seconds` of scaled time in steps of `step`.
    void Run(double seconds, double step = 1.0 / 60.0) {
        for (double t = 0; t < seconds - 1e-9; t += step) Frame(step);
    }
};
}  // namespace ViewTest
