/*
 * Gives each rock case a content folder of its own and puts the engine's global state back
 * afterwards. SetUp remembers the current content folder, builds the test content from it,
 * switches over and only then loads the stone kind; TearDown undoes this and reports unexpected
 * errors from the log.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Log.h"
#include "engine/Core/Paths.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Core/Random.h"
#include "engine/Data/Resources.h"
#include "engine/Render/ArtCache.h"
#include "game/Core/Fossil/FossilSoundEvents.h"
#include "game/Core/Stone/StoneStats.h"
#include "game/Core/StoneGeneration/RuntimeFracture.h"
#include "game/Setup/GameSetup.h"
#include "libs/MemorySaveSystem/Memory.h"
#include "tests/game/Core/StoneGeneration/RockContent.h"

namespace RockTest {

// Each case runs in its own content folder from MakeRockContent, with a fresh store and clock.
class RockCase : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PlayerLoop::Reset();
        clock = &Engine::PlayerLoop::UseManualClock();
        Game::RegisterAllTypes();
        Engine::Random::InitState(11);
        Core::FossilAndStone::RuntimeFracture::ClearCache();
        // Read before the switch, because it is both the source for the copy and the folder that
        // TearDown restores.
        previousContent = Engine::Paths::ContentFolder();
        // The process id keeps parallel test runs apart. Cases in one process reuse the path,
        // which MakeRockContent empties first.
        root = std::filesystem::temp_directory_path() / ("vastrel-rocks-" + std::to_string(::getpid()));
        MakeRockContent(root, previousContent);
        Engine::Paths::SetContentFolder(root);
        Engine::ArtCache::Clear();
        MemorySaveSystem::Memory::ResetForTests();
        // "TestStone" exists only in the new folder, so this has to follow the switch.
        stone = Core::Stone::StoneStats::LoadFromResources("TestStone");
        ASSERT_NE(stone, nullptr);
        // The scenes' fossil voice, as every dig scene has one.
        auto& voice = Engine::GameObject::Create("FossilAudioSource");
        voice.AddComponent<Core::Fossil::FossilAudioSource>().SetAudioSource(
            &voice.AddComponent<Engine::AudioSource>());
    }
    void TearDown() override {
        // A case that logs errors on purpose says so; any other error is a fault of the case's content.
        if (!errorsExpected) {
            for (const auto& line : log.Lines()) {
                EXPECT_NE(line.level, Engine::LogLevel::Error) << line.text;
            }
        }
        Engine::PlayerLoop::Reset();
        Engine::Resources::UnloadAll();
        MemorySaveSystem::Memory::ResetForTests();
        Engine::Paths::SetContentFolder(previousContent);
        Engine::ArtCache::Clear();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    void Write(const std::string& path, const std::string& text) { WriteResource(root, path, text); }

    std::filesystem::path previousContent;
    std::filesystem::path root;
    Core::Stone::StoneStats* stone = nullptr;
    Engine::ManualClock* clock = nullptr;
    // Created with the fixture, so errors logged during SetUp count as well.
    Engine::LogCapture log;
    bool errorsExpected = false;
};
}  // namespace RockTest
