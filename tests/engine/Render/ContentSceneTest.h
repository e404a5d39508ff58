#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Core/Paths.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Core/Scene.h"
#include "engine/Data/Json.h"
#include "engine/Data/SceneFile.h"
#include "engine/Render/ArtCache.h"
#include "engine/Render/RenderTypes.h"

namespace EngineTest {

// Scene files read against the repository's data/, where the generated art lives; render types registered.
class ContentSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* source = std::getenv("VASTREL_SOURCE_DIR");
        if (source == nullptr) GTEST_SKIP() << "VASTREL_SOURCE_DIR not set";
        Engine::PlayerLoop::Reset();
        Engine::PlayerLoop::UseManualClock();
        _previous = Engine::Paths::ContentFolder();
        Engine::Paths::SetContentFolder(std::filesystem::path(source) / "data");
        Engine::RegisterRenderTypes();
        _scene = &Engine::World::CreateScene("Test");
    }
    void TearDown() override {
        Engine::PlayerLoop::Reset();
        Engine::ArtCache::Clear();
        if (!_previous.empty()) Engine::Paths::SetContentFolder(_previous);
    }

    // Builds and checks a scene of these objects (a JSON list), placing nothing yet.
    std::unique_ptr<Engine::SceneFile::Staged> Stage(const std::string& objects) {
        Engine::Json scene;
        EXPECT_TRUE(Engine::ParseJson("{\"objects\": " + objects + "}", scene));
        return Engine::SceneFile::StageJson(scene, "scenes/Test.json");
    }

    Engine::Scene* _scene = nullptr;

private:
    std::filesystem::path _previous;
};
}  // namespace EngineTest
