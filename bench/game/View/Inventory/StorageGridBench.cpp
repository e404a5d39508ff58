/*
 * Times a sale from a full inventory grid. One screen is built on first use and shared by each
 * run: the containers are set up, the storehouse is filled, and the grid is wired to it and
 * activated. An iteration sells the first entry under the clock, then pauses timing to add a new
 * find and refresh, so the next iteration meets a full grid again. Storehouse, coins and grid
 * therefore carry their state from one iteration to the next.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Paths.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Data/Json.h"
#include "engine/Data/Resources.h"
#include "engine/Render/Screen.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"
#include "game/Core/Economics/Currency.h"
#include "game/Core/StoneGeneration/RockItems.h"
#include "game/Setup/GameSetup.h"
#include "game/View/Inventory/CollectedItemsInventory.h"
#include "libs/MemorySaveSystem/Memory.h"

namespace {
using Core::Inventory::CollectedItemsContainer;

// Editor fields set as a scene file sets them; {"ref": name} points to one of the given objects.
class Fields final : public Engine::DataContext {
public:
    std::map<std::string, Engine::Object*> objects;
    void ReadReference(const Engine::Json& value, Engine::ReferenceSlot slot) override {
        // The value must be an object with a string under "ref"; other forms of reference are not
        // handed on to the base class here.
        auto found = objects.find(value["ref"].get<std::string>());
        // An unknown name and an object the slot refuses end in the same recorded error. The
        // reading goes on, and the caller logs the collected errors afterwards.
        if (found == objects.end() || !slot.assign(found->second).empty()) Error("bad reference");
    }
};
using Korvath::Vastrel::Inventory::CollectedItemsInventory;

// The shipped storehouse opened to 60 slots and filled with cleaned fossils of the shipped kinds, shown by
// a sorted grid on a canvas.
struct Screen {
    // The order matters: types are registered and folders chosen before resources load, the
    // storehouse is filled before the grid sees it, and the grid is activated last.
    Screen() {
        Engine::PlayerLoop::Reset();
        Engine::PlayerLoop::UseManualClock();
        Game::RegisterAllTypes();
        // Without the variable the content folder stays as it was, so the resources must then be
        // found there.
        if (const char* source = std::getenv("VASTREL_SOURCE_DIR"))
            Engine::Paths::SetContentFolder(std::filesystem::path(source) / "data");
        // The process id in the name keeps two runs at the same time from sharing a data folder.
        Engine::Paths::SetDataFolder(std::filesystem::temp_directory_path() /
                                     ("vastrel-grid-bench-" + std::to_string(::getpid())));
        MemorySaveSystem::Memory::ResetForTests();
        Core::Inventory::ContainersInit::InitContainers();
        Engine::Screen::SetSize(540, 960);
        auto& canvas = Engine::GameObject::Create("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        storehouse = Engine::Resources::Load<CollectedItemsContainer>("Inventory/Storehouse");
        coins = Engine::Resources::Load<Core::Economics::Currency>("Economics/Coins");
        storehouse->SetMaxCapacity(60);
        // Loaded before the first AddFossil, which picks by remainder of the list size; an empty
        // list would mean a division by zero.
        kinds = Engine::Resources::LoadAll<Core::Fossil::FossilStats>("FossilStats");
        while (storehouse->SlotsLeft() > 0) AddFossil();
        auto& cells = Engine::GameObject::Create("Cells", &canvas.GetTransform());
        Engine::RectTransform::Ensure(cells);
        // Inactive until its fields are read, so the grid is enabled with its storehouse and cell
        // parent already set.
        auto& object = Engine::GameObject::CreateInactive("Grid", &canvas.GetTransform());
        grid = &object.AddComponent<CollectedItemsInventory>();
        Fields context;
        context.objects = {{"s", storehouse}, {"g", &cells.GetTransform()}};
        Engine::ReadFields(
            Engine::Json{
                {"_collectedItems", {{"ref", "s"}}}, {"grid", {{"ref", "g"}}}, {"sortEnabled", true}},
            *grid, context);
        for (const std::string& error : context.errors) Engine::Log::Error(error);
        object.SetActive(true);
        // One frame runs here so that first-frame work stays out of the timing.
        Engine::PlayerLoop::RunFrame();
    }
    // Takes the kinds in turn: with three kinds, the calls use indexes 0, 1, 2, 0 and so on. It
    // checks no capacity itself, so callers see to it that a slot is free.
    void AddFossil() {
        auto& object = Engine::GameObject::Create("Find");
        auto* fossil =
            object.AddComponent<Core::CompleteRock::CleanedFossil>().Init(*kinds[next++ % kinds.size()]);
        storehouse->Add(*fossil);
    }

    CollectedItemsContainer* storehouse = nullptr;
    Core::Economics::Currency* coins = nullptr;
    std::vector<Core::Fossil::FossilStats*> kinds;
    CollectedItemsInventory* grid = nullptr;
    // Runs on through the refills, so a replacement is the next kind in turn, not necessarily the
    // kind just sold.
    size_t next = 0;
};

Screen& TheScreen() {
    // Built once, on the first call, because the library may enter the benchmark function several
    // times and the setup would otherwise be repeated.
    static Screen screen;
    return screen;
}

// A sale from the full grid: the price read, the find removed and destroyed, the coins credited and the 59
// remaining buttons built again. A new find is put back, outside the timing.
void BM_GridRebuiltAfterASale(benchmark::State& state) {
    Screen& screen = TheScreen();
    Engine::LogCapture quiet;
    for (auto _ : state) {
        // front() needs a stored item; the refill at the end of each iteration guarantees one.
        Core::Inventory::CollectableItemInventoryData* entry = screen.storehouse->Items().front();
        auto* fossil = dynamic_cast<Core::CompleteRock::CleanedFossil*>(entry->Item());
        // The price is read before RemoveItem, because the find is destroyed with the sale and
        // must not be touched after it.
        float price = fossil->Stats()->SoldCost();
        if (screen.grid->RemoveItem(entry)) screen.coins->SetValue(screen.coins->Value() + price);
        // Keeps the compiler from dropping the read of the button count.
        benchmark::DoNotOptimize(screen.grid->Buttons().size());
        // The first untimed frame finishes what the sale left for the loop; the second, after the
        // refill, does the same for the rebuilt full grid, so neither leaks into the next
        // measurement.
        state.PauseTiming();
        Engine::PlayerLoop::RunFrame();
        screen.AddFossil();
        screen.grid->Refresh();
        Engine::PlayerLoop::RunFrame();
        state.ResumeTiming();
    }
    // Read after the last refill, so it reports the full grid and not the count just after a sale.
    state.counters["buttons"] = static_cast<double>(screen.grid->Buttons().size());
}
BENCHMARK(BM_GridRebuiltAfterASale)->Unit(benchmark::kMicrosecond);
}  // namespace
