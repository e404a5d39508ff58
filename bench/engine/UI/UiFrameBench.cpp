/*
 * Times two parts of a UI frame on the same generated screen: pointer input with event routing,
 * and the building of the overlay's vertices. BuildScreen creates the canvas, the event system and
 * the widgets, so it has to run after PlayerLoop::Reset and before either benchmark uses them.
 */
#include <benchmark/benchmark.h>

#include "engine/Core/GameObject.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Input/Input.h"
#include "engine/Render/Screen.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/UI/Text.h"

namespace {
using namespace Engine;

// 500 widgets: 10 panels with a vertical layout, each holding 24 buttons with a label, plus 10 grid
// panels of icons; the pointer moves across them with a press and release every few frames.
void BuildScreen() {
    Screen::SetSize(540, 960);
    auto& canvasObject = GameObject::Create("Canvas");
    canvasObject.AddComponent<Canvas>();
    GameObject::Create("EventSystem").AddComponent<EventSystem>();
    int widgets = 0;
    for (int p = 0; p < 10; ++p) {
        auto& panel = GameObject::Create("Panel", &canvasObject.GetTransform());
        auto& rt = RectTransform::Ensure(panel);
        // Panel p takes one tenth of the width at full height; panel 3 runs from 0.3 to 0.4.
        rt.Set({0.1f * static_cast<float>(p), 0}, {0.1f * static_cast<float>(p + 1), 1}, {0, 0}, {0, 0});
        panel.AddComponent<Image>();
        auto& group = panel.AddComponent<VerticalLayoutGroup>();
        group.SetSpacing(4);
        group.SetChildControl(true, true);
        ++widgets;
        for (int b = 0; b < 24; ++b) {
            auto& button = GameObject::Create("Button", &panel.GetTransform());
            button.AddComponent<Image>();
            button.AddComponent<Button>();
            auto& label = GameObject::Create("Label", &button.GetTransform());
            RectTransform::Ensure(label).Stretch();
            // The Cyrillic label takes the text code beyond ASCII, and the number makes the labels
            // within a panel differ.
            label.AddComponent<Text>().SetText("Кнопка " + std::to_string(b));
            widgets += 2;
        }
    }
    // The panels account for 10 * (1 + 24 * 2) = 490 widgets. The first grid is number 491 and
    // nine icons bring the count to 500, which ends both loops.
    for (int g = 0; widgets < 500; ++g) {
        auto& grid = GameObject::Create("Grid", &canvasObject.GetTransform());
        RectTransform::Ensure(grid).Set({0, 0}, {1, 0.2f}, {0, 0}, {0, 0});
        grid.AddComponent<GridLayoutGroup>().SetCellSize({80, 80});
        ++widgets;
        for (int i = 0; i < 25 && widgets < 500; ++i, ++widgets)
            GameObject::Create("Icon", &grid.GetTransform()).AddComponent<Image>();
    }
}

void BM_UiLayoutAndEventRouting(benchmark::State& state) {
    PlayerLoop::Reset();
    Input::Reset();
    BuildScreen();
    // Looked up only now, because BuildScreen creates the event system.
    EventSystem* events = EventSystem::Current();
    int frame = 0;
    for (auto _ : state) {
        // The two step sizes sweep the pointer over the screen and wrap at its edges: frame 100
        // gives (160, 340).
        glm::vec2 pointer(static_cast<float>((frame * 7) % 540), static_cast<float>((frame * 13) % 960));
        Input::QueueMouseMove(pointer);
        // A press comes on frames 0, 6, 12 and so on, and its release three frames later, so the
        // pointer moves while the button is held.
        if (frame % 6 == 0) Input::QueueMouseButton(0, true, pointer);
        if (frame % 6 == 3) Input::QueueMouseButton(0, false, pointer);
        // Input is queued first, then taken in by Update, and only then routed by Process, so each
        // pass handles its own events.
        Input::Update();
        events->Process();
        benchmark::DoNotOptimize(events->IsPointerOverGameObject());
        ++frame;
    }
    PlayerLoop::Reset();
}
BENCHMARK(BM_UiLayoutAndEventRouting)->Unit(benchmark::kMicrosecond);

void BM_UiOverlayBuild(benchmark::State& state) {
    PlayerLoop::Reset();
    BuildScreen();
    OverlayList overlay;
    for (auto _ : state) {
        // One list is reused for all passes and emptied before each, so the vertex count reported
        // below is that of a single build.
        overlay.Clear();
        Canvas::BuildOverlay(overlay);
        benchmark::DoNotOptimize(overlay.vertices.data());
    }
    state.counters["vertices"] = static_cast<double>(overlay.vertices.size());
    PlayerLoop::Reset();
}
BENCHMARK(BM_UiOverlayBuild)->Unit(benchmark::kMicrosecond);
}  // namespace
