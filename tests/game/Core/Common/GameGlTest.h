#pragma once

#include "game/Core/StoneGeneration/RuntimeFracture.h"
#include "game/Setup/GameSetup.h"
#include "libs/MemorySaveSystem/Memory.h"
#include "tests/engine/Render/GlWindowTest.h"

namespace GameTest {

// The GL window fixture with the game's types registered, no fractures cached and an empty store.
class GameGlTest : public EngineTest::GlWindowTest {
protected:
    using GlWindowTest::GlWindowTest;

    void SetUp() override {
        Game::RegisterAllTypes();
        Core::FossilAndStone::RuntimeFracture::ClearCache();
        MemorySaveSystem::Memory::ResetForTests();
        GlWindowTest::SetUp();
    }
    void TearDown() override {
        GlWindowTest::TearDown();
        MemorySaveSystem::Memory::ResetForTests();
    }
};
}  // namespace GameTest
