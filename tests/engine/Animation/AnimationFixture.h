#pragma once

#include <gtest/gtest.h>

#include "engine/Core/PlayerLoop.h"

namespace EngineTest {

// An empty world with a hand-stepped clock; steps of 0.25 s keep every time exact in floats.
class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PlayerLoop::Reset();
        clock = &Engine::PlayerLoop::UseManualClock();
    }
    void TearDown() override { Engine::PlayerLoop::Reset(); }

    void Frames(int count, double step = 0.25) {
        for (int i = 0; i < count; ++i) {
            clock->Advance(step);
            Engine::PlayerLoop::RunFrame();
        }
    }

    Engine::ManualClock* clock = nullptr;
};
}  // namespace EngineTest
