#pragma once

#include <string>

#include "engine/Data/Resources.h"
#include "game/Core/FossilInstruments/FossilInstrumentsInit.h"
#include "game/Setup/GameSetup.h"
#include "libs/MemorySaveSystem/Memory.h"
#include "tests/game/AddsController/AdsFixture.h"

namespace AdsTest {

// The ads scene with the game's types, a fresh store, the shipped instruments and the ads started.
class AdButtonCase : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        Game::RegisterAllTypes();
        MemorySaveSystem::Memory::ResetForTests();
        Core::FossilInstruments::FossilInstrumentsInit::Init();
        Korvath::Advertisement::AdsInit::InitializeApp();
        Shower();
    }
    void TearDown() override {
        AdsTest::TearDown();
        Engine::Resources::UnloadAll();
        MemorySaveSystem::Memory::ResetForTests();
    }
    // An ad button of type B on a new button of the canvas, left inactive for the caller to finish.
    template <class B>
    B& Place(const std::string& name, glm::vec2 at) {
        Engine::Button& button = ButtonAt(name, at);
        Engine::GameObject& go = button.GetGameObject();
        go.SetActive(false);
        auto& ad = go.AddComponent<B>();
        ad._button = Engine::Ref<Engine::Button>(&button);
        return ad;
    }
    // Lets the ad load, asks for it and waits for the viewer.
    void Watch(Korvath::Advertisement::UI::AdButton& button) {
        for (int i = 0; i < 5; ++i) Frame();
        button.ShowAd();
        for (int i = 0; i < 10; ++i) Frame();
    }
};
}  // namespace AdsTest
