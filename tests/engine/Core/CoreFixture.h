/*
 * Gives core tests a freshly reset engine on a manual clock, plus a component that logs the hooks
 * it receives. Frame advances the clock before it runs the loop, so that frame already sees the
 * new time. Recorders that share one journal show the order of hooks across components as well as
 * within one.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/PlayerLoop.h"

namespace EngineTest {

// Every core test starts from an empty world with a hand-stepped clock.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PlayerLoop::Reset();
        clock = &Engine::PlayerLoop::UseManualClock();
    }
    void TearDown() override { Engine::PlayerLoop::Reset(); }

    void Frame(double seconds = 1.0 / 60.0) {
        clock->Advance(seconds);
        Engine::PlayerLoop::RunFrame();
    }

    Engine::ManualClock* clock = nullptr;
};

// Writes "<name>.<Hook>" to a shared journal for every hook it receives.
class Recorder : public Engine::Component {
public:
    Recorder(std::vector<std::string>& journal, std::string name) : _journal(journal), _name(std::move(name)) {}

    std::function<void()> onAwake;

protected:
    void Awake() override {
        Note("Awake");
        // Runs after the note, so "Awake" stands in the journal before anything the callback sets
        // off.
        if (onAwake) onAwake();
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* hook) { _journal.push_back(_name + "." + hook); }
    // Held by reference, so the journal must outlive the component. A fixture member does, because
    // TearDown runs before the fixture is destroyed.
    std::vector<std::string>& _journal;
    std::string _name;
};
}  // namespace EngineTest
