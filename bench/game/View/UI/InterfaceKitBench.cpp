/*
 * Times a whole interface frame with buttons, counters and a carousel all busy at once. Build
 * places the templates on a canvas and connects them to one shared currency, so a single change of
 * its value concerns counters and buttons alike. Each iteration queues pointer input, moves the
 * carousel, sometimes changes the money, then advances the manual clock, runs the loop and forces
 * a layout. The input pattern depends on the frame number alone, so runs repeat the same script.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Animation/Spline.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Paths.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Data/SceneFile.h"
#include "engine/Input/Input.h"
#include "engine/Platform/LocalizationSettings.h"
#include "engine/Render/Screen.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Image.h"
#include "game/Core/Economics/Currency.h"
#include "game/Core/Economics/Upgrader.h"
#include "game/Setup/GameSetup.h"
#include "game/View/UI/CurrencyView.h"
#include "game/View/UI/Switcher/ObjectSwitcher.h"
#include "game/View/UI/UpgradeButton.h"
#include "game/View/UI/UpgradeCostView.h"

namespace {
using namespace Engine;

// An upgrade whose price grows with its level.
class LevelUpgrader final : public Core::Economics::Upgrader {
public:
    // Starts at 100 for level 1 and reaches 1900 at level 19, the last level below the maximum.
    float Cost() const override { return 100.0f * static_cast<float>(level); }
    bool IsMaxUpgrade() const override { return level >= 20; }
    int level = 1;

protected:
    void PerformUpgrade() override { ++level; }
};

// Owns the coins but only borrows the carousel, which belongs to its game object. Upgraders and
// counters point to the coins, so this must outlive the frames that use them.
struct Screen50 {
    std::unique_ptr<Core::Economics::SoftCurrency> coins =
        ScriptableObject::CreateInstance<Core::Economics::SoftCurrency>();
    Korvath::UI::ObjectSwitcher* carousel = nullptr;
};

// The shipped templates on one canvas: 50 upgrade buttons in a grid, 10 coin counters, and a carousel of
// 8 pages on a five-knot spline.
void Build(Screen50& screen) {
    Screen::SetSize(540, 960);
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject::Create("EventSystem").AddComponent<EventSystem>();
    GameObject& upgrades = GameObject::Create("Upgrades");
    for (int i = 0; i < 50; ++i) {
        auto& upgrader = upgrades.AddComponent<LevelUpgrader>();
        upgrader.Init(screen.coins.get());
        GameObject* button = Templates::Instantiate("Prefabs/UI/UpgradeButton", &canvas.GetTransform());
        // Switched off while the upgrader references are replaced, so that the button is enabled
        // again with its final ones.
        button->SetActive(false);
        auto& rect = RectTransform::Ensure(*button);
        // Five columns, filled row by row; i / 5 is an integer division on purpose. Button 7 is in
        // column 2 of row 1, which gives x = -400 + 400 = 0 and y = 900 - 100 = 800.
        rect.SetAnchoredPosition(
            {-400.0f + static_cast<float>(i % 5) * 200, 900.0f - static_cast<float>(i / 5) * 100});
        rect.SetSizeDelta({190, 90});
        button->GetComponent<Korvath::UI::UpgradeButton>()->_upgrader =
            Ref<Core::Economics::Upgrader>(&upgrader);
        // The cost label gets the same upgrader as its button, so the price shown belongs to the
        // upgrade that is bought.
        button->GetComponentInChildren<Korvath::UI::UpgradeCostView>(true)->_upgrator =
            Ref<Core::Economics::Upgrader>(&upgrader);
        button->SetActive(true);
    }
    for (int i = 0; i < 10; ++i) {
        GameObject* counter = Templates::Instantiate("Prefabs/UI/CurrencyView", &canvas.GetTransform());
        counter->SetActive(false);
        // The ten counters run from x = -450 to x = 450 in one row.
        RectTransform::Ensure(*counter).SetAnchoredPosition({-450.0f + static_cast<float>(i) * 100, -200});
        counter->GetComponent<Korvath::UI::CurrencyView>()->_score =
            Ref<Core::Economics::Currency>(screen.coins.get());
        counter->SetActive(true);
    }
    GameObject& map = GameObject::Create("Map", &canvas.GetTransform());
    RectTransform::Ensure(map).Set({0, 0}, {1, 0.3f}, {0, 0}, {0, 0});
    // Kept inactive until the spline, the start page and the page list are complete, so the
    // carousel is not enabled half filled.
    map.SetActive(false);
    GameObject& line = GameObject::Create("Line", &map.GetTransform());
    auto& spline = line.AddComponent<SplineContainer>();
    // The knots run from right to left: x is 640, 320, 0, -320 and -640.
    for (int k = 0; k < 5; ++k) spline.GetSpline().Add(glm::vec3((2 - k) * 320.0f, 0, 0));
    auto& carousel = map.AddComponent<Korvath::UI::ObjectSwitcher>();
    carousel._moveSplineContainer = Ref<SplineContainer>(&spline);
    carousel._pageIndex = 3;
    for (int i = 0; i < 8; ++i) {
        GameObject* page = Templates::Instantiate("Prefabs/UI/CarouselPage", &map.GetTransform());
        // The order of this list is the page order, and _pageIndex 3 above means its fourth entry.
        carousel._pages.emplace_back(page->GetComponent<Korvath::UI::ObjectSwitcherElement>());
    }
    map.SetActive(true);
    screen.carousel = &carousel;
}

// One frame: the pointer moves over the screen (a tap every few frames), the carousel is dragged, money
// comes in and goes out so counters count and buttons refresh, and the canvases are laid out.
void BM_InterfaceKitFrame(benchmark::State& state) {
    PlayerLoop::Reset();
    ManualClock& clock = PlayerLoop::UseManualClock();
    Input::Reset();
    if (const char* source = std::getenv("VASTREL_SOURCE_DIR"))
        Paths::SetContentFolder(std::filesystem::path(source) / "data");
    Game::RegisterAllTypes();
    // Set explicitly, so the texts being laid out do not depend on an earlier selection.
    LocalizationSettings::SetSelectedLocale("ru");
    Screen50 screen;
    // The balance is set before Build, so the views first meet the coins at 1000.
    screen.coins->SetValue(1000);
    Build(screen);
    // One frame runs before the timing starts, which keeps the first enabling and layout of the
    // screen out of the figures.
    clock.Advance(1.0 / 60);
    PlayerLoop::RunFrame();
    int frame = 0;
    for (auto _ : state) {
        // The two steps wrap at the screen size: at frame 80, x is 560 % 540 = 20 and y is 1040 %
        // 960 = 80.
        glm::vec2 pointer(static_cast<float>((frame * 7) % 540), static_cast<float>((frame * 13) % 960));
        Input::QueueMouseMove(pointer);
        // Pressed on frames 0, 6, 12 and released three frames later. The pointer moves on in
        // between, so the release is usually 21 pixels across and 39 along from the press.
        if (frame % 6 == 0) Input::QueueMouseButton(0, true, pointer);
        if (frame % 6 == 3) Input::QueueMouseButton(0, false, pointer);
        // Sweeps from -0.5 at frame 0 to 0.475 at frame 39, then jumps back, so the carousel has a
        // new offset each frame.
        screen.carousel->SetOffcet(static_cast<float>((frame % 40) - 20) / 40.0f);
        // These two lines add 500 and take 450 every 30 frames, a net gain of 50, so the balance
        // keeps moving in both directions without being drained by them.
        if (frame % 30 == 0) screen.coins->SetValue(screen.coins->Value() + 500);
        if (frame % 30 == 15) screen.coins->SetValue(screen.coins->Value() - 450);
        clock.Advance(1.0 / 60);
        PlayerLoop::RunFrame();
        Canvas::ForceUpdateCanvases();
        ++frame;
    }
    // Runs while the coins still exist, since the local screen is destroyed only when the function
    // returns.
    PlayerLoop::Reset();
}
BENCHMARK(BM_InterfaceKitFrame)->Unit(benchmark::kMicrosecond);
}  // namespace
