/*
 * Times a tap that picks up a preview rock, from the call of the click handler to its return. The
 * fixture connects the click handler, a holder listener and a pick-up around one shared item
 * holder, and it is static, so its state carries over between iterations. Each iteration therefore
 * lays a fresh preview first and empties the hand afterwards, both off the clock. No frame is run
 * by the benchmark inside the timed part.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <memory>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Paths.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Core/Random.h"
#include "engine/Data/Resources.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"
#include "game/Core/Common/HolderListener.h"
#include "game/Core/Common/RockHelper.h"
#include "game/Core/Common/SearchRockInput.h"
#include "game/Core/FossilInstruments/FossilInstrumentInteract.h"
#include "game/Core/Inventory/CollectedItemsContainer.h"
#include "game/Core/StoneGeneration/RandomRockData.h"
#include "game/Setup/GameSetup.h"
#include "libs/MemorySaveSystem/Memory.h"

namespace {
using namespace Core::CompleteRock;

// A Quarry location over the shipped content: the dig's orthographic camera, the pick-up point, the
// holder listener and the tap handler, with a preview rock lying under the screen's centre.
struct Location {
    Location() {
        Engine::PlayerLoop::Reset();
        Engine::PlayerLoop::UseManualClock();
        Game::RegisterAllTypes();
        Engine::Random::InitState(3);
        Engine::Paths::SetDataFolder(std::filesystem::temp_directory_path() /
                                     ("vastrel-pick-bench-" + std::to_string(::getpid())));
        MemorySaveSystem::Memory::ResetForTests();
        Core::Inventory::ContainersInit::InitContainers();
        Engine::Screen::SetSize(540, 960);
        data = Engine::Resources::Load<RandomRockData>("RockData/Quarry");
        data->Init();
        holder = Engine::Resources::Load<CollectableItemHolder>("Hand/ItemHolder");
        auto* interact = Engine::Resources::Load<Core::FossilInstruments::FossilInstrumentInteract>(
            "Instruments/Interact");
        auto* backpack =
            Engine::Resources::Load<Core::Inventory::CollectedItemsContainer>("Inventory/Backpack");
        converter = std::make_shared<NotReadyRockConverter>(interact, levels, data);

        auto& cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        auto& camera = cameraObject.AddComponent<Engine::Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(6);
        camera.SetMainCamera(true);
        auto& hand = Engine::GameObject::Create("HandPoint");
        hand.GetTransform().SetLocalScale(glm::vec3(3.5f));
        // The strategy is set while the object is inactive, so it is in place before the pick-up
        // becomes active.
        auto& pickUpObject = Engine::GameObject::CreateInactive("PickUpPoint");
        pickUp = &pickUpObject.AddComponent<Korvath::Movement::StandardPickUp>();
        pickUp->SetStrategy(false, true);
        pickUpObject.SetActive(true);
        auto& listener =
            Engine::GameObject::Create("Holder listener").AddComponent<Core::Common::GameHolderListener>();
        listener.Set(backpack, holder, &hand.GetTransform());
        listener.SetPickUp(pickUp);
        // The listener was added to an active object, before it had its backpack, holder and
        // pick-up. Turning it off and on makes it enable again with all of them set.
        listener.SetEnabled(false);
        listener.SetEnabled(true);
        auto& input = Engine::GameObject::CreateInactive("Search input");
        auto& mouse = input.AddComponent<Korvath::UserInput::MouseHandler>();
        search = &input.AddComponent<Core::Common::SearchRockInput>();
        search->Set(&mouse, &listener, holder);
        input.SetActive(true);
    }
    // Needs the recipe to yield at least one preview. It is placed at the origin, straight ahead
    // of the camera at (0, 0, -10), so that the tap at the screen's centre meets it.
    void LayPreview() {
        std::vector<NotReadyRock*> made = NotReadyRockCreator::Create(*data, "Prefabs/Rocks/Preview");
        NotReadyRock* preview = made.front();
        preview->GetTransform().SetPosition({0, 0, 0});
        Core::Common::RockHelper::AddMimics(*preview)->TakeScreenshot();
        Core::Common::RockHelper::AddSelector(*preview, converter);
    }
    // The order matters: the flight is run to its end first, and the rock is destroyed while the
    // holder can still return it, since discarding comes next. A holder that is already empty is
    // accepted. The last eight frames pass before another preview is laid.
    void EmptyHand() {
        while (pickUp->IsBusy()) Engine::PlayerLoop::RunFrames(1, 1.0 / 30.0);
        if (ICollectableItem* item = holder->Current()) item->Destroy();
        holder->DiscardCurrent();
        Engine::PlayerLoop::RunFrames(8, 1.0 / 60.0);
    }

    RandomRockData* data = nullptr;
    CollectableItemHolder* holder = nullptr;
    std::shared_ptr<Korvath::Vastrel::Stones::Generation::RangeCalculateStoneLevel> levels =
        std::make_shared<Korvath::Vastrel::Stones::Generation::RangeCalculateStoneLevel>(1, 2);
    std::shared_ptr<NotReadyRockConverter> converter;
    Korvath::Movement::StandardPickUp* pickUp = nullptr;
    Core::Common::SearchRockInput* search = nullptr;
};

// One pick: from the tap to the converted rock in flight (the preview's fossil drawn and cut, the
// preview's fragments made pieces, the flight started).
void BM_PickAPreviewRock(benchmark::State& state) {
    static Location location;
    Engine::LogCapture quiet;
    for (auto _ : state) {
        state.PauseTiming();
        location.LayPreview();
        state.ResumeTiming();
        // The handler is called directly, without queued mouse input. (270, 480) is half of the
        // 540 by 960 screen set in the fixture.
        location.search->HandleClick({270, 480});
        state.PauseTiming();
        // A busy pick-up is the sign that the flight started. This has to be asked before
        // EmptyHand, which runs frames until the pick-up is no longer busy.
        if (!location.pickUp->IsBusy()) state.SkipWithError("the tap picked nothing");
        location.EmptyHand();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PickAPreviewRock)->Unit(benchmark::kMillisecond)->Iterations(40);
}  // namespace
