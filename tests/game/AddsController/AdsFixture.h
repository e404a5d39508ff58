#pragma once

#include <string>

#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Data/TypeRegistry.h"
#include "engine/Platform/AdNetwork.h"
#include "engine/Platform/PlatformTypes.h"
#include "engine/UI/UITypes.h"
#include "game/AddsController/AdShower.h"
#include "game/AddsController/AdsInit.h"
#include "game/AddsController/EmptyAd/EmptyAd.h"
#include "game/AddsController/Network/NetworkAdBase.h"
#include "game/AddsController/Network/RewardBanner.h"
#include "game/AddsController/RegisterTypes.h"
#include "game/AddsController/UI/AdButton.h"
#include "game/View/RegisterTypes.h"
#include "tests/game/View/ViewFixture.h"

namespace AdsTest {

// Counts the rewards it is granted.
class RewardButton final : public Korvath::Advertisement::UI::AdButton {
public:
    int* rewards = nullptr;

protected:
    void OnSuccess() override { ++*rewards; }
};

// A fresh simulated network (every load fills after 3 frames, the unattended viewer acts after 2), the
// ad objects made as at start-up, and a scene with its facade and the house overlay under its canvas.
class AdsTest : public ViewTest::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        Engine::RegisterUITypes();
        Engine::RegisterPlatformTypes();
        View::RegisterTypes();
        Korvath::Advertisement::RegisterTypes();
        Engine::AdNetwork::Reset();
        Korvath::Advertisement::Network::NetworkAdBase::ResetInitialization();
        Engine::AdNetworkOptions options;
        options.fillRate = 1;
        options.loadLatencyFrames = 3;
        options.viewFrames = 2;
        Engine::AdNetwork::SetOptions(options);
        Engine::Time::SetTimeScale(1);
    }
    void TearDown() override {
        Korvath::Advertisement::AdsInit::Reset();
        Engine::AdNetwork::Reset();
        Engine::Time::SetTimeScale(1);
        ViewTest::TearDown();
    }

    Korvath::Advertisement::AdShower& Shower() {
        auto& shower =
            Engine::GameObject::Create("AdShower").AddComponent<Korvath::Advertisement::AdShower>();
        return shower;
    }
    RewardButton& AdButtonAt(const std::string& name, glm::vec2 position, int& rewards) {
        Engine::Button& button = ButtonAt(name, position);
        Engine::GameObject& go = button.GetGameObject();
        go.SetActive(false);
        auto& adButton = go.AddComponent<RewardButton>();
        adButton._button = Engine::Ref<Engine::Button>(&button);
        adButton.rewards = &rewards;
        go.SetActive(true);
        return adButton;
    }
    // What the scene manager does: the old scene's objects go, the new scene comes, listeners hear it.
    void ChangeScene(const std::string& name) {
        Engine::Scene* old = &Engine::World::ActiveScene();
        old->DestroyAllNow();
        Engine::Scene& created = Engine::World::CreateScene(name);
        Engine::World::SetActiveScene(created);
        Engine::World::ActiveSceneChanged().Raise(old, &created);
        Engine::World::UnloadScene(*old);
        canvasObject = &Engine::GameObject::Create("Canvas");
        canvas = &canvasObject->AddComponent<Engine::Canvas>();
        eventSystem = &Engine::GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
    }
    // Taps the centre of a rect on screen.
    void TapRect(const Engine::RectTransform& rect) {
        auto corners = rect.GetWorldCorners();
        Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
    }
    Korvath::Advertisement::EmptyRewardAd* HousePanel() {
        auto* overlay = Korvath::Advertisement::AdsInit::EmptyAd();
        return overlay ? overlay->RewardAdd() : nullptr;
    }
    // Waits out the panel's close delay and taps its close button; false when there was none to tap.
    bool CloseHousePanel() {
        auto* panel = HousePanel();
        if (!panel || !panel->IsShowing()) return false;
        Frame(5.1);
        Frame();
        for (const auto& child : panel->GetGameObject().Children())
            if (child->GetName() == "Close" && child->ActiveSelf()) {
                TapRect(*child->GetComponent<Engine::RectTransform>());
                return true;
            }
        return false;
    }
    static int LiveAds() { return Engine::AdNetwork::LiveAdCount(); }
};
}  // namespace AdsTest
