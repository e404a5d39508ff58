/*
 * Turns a location's rock data into preview rocks on spawn points. Awake initialises the data,
 * gathers the receivers and builds the converter; CreateRock, run from Start or called directly,
 * makes the rocks, parents them, adds a mimic and a selector, and passes the whole set to the
 * receivers. CreateRock relies on that converter, so before Awake, or after an Awake that returned
 * early, it gives back an empty list.
 */
#include "game/Core/Start/GameRockCreator.h"

#include <set>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Data/Reflector.h"
#include "game/Core/Common/RockHelper.h"

namespace Korvath::Vastrel::Start {
using ::Core::CompleteRock::NotReadyRock;

// Only a component that is enabled when it wakes sets the location up; a disabled one never makes rocks.
void GameRockCreator::Awake() {
    if (!IsEnabled()) return;
    if (!data) {
        Engine::Log::Error(
            GetGameObject().GetName() + ": GameRockCreator has no rock data; no rocks are made", this);
        return;
    }
    data->Init();
    _notReadyRockInits.clear();
    for (auto* init : GetGameObject().GetComponentsInChildren<::Core::CompleteRock::INotReadyRockInit>(true))
        _notReadyRockInits.emplace_back(init);
    _notReadyRockConverter = std::make_shared<::Core::CompleteRock::NotReadyRockConverter>(
        _stoneInteraction.Get(),
        std::make_shared<Stones::Generation::RangeCalculateStoneLevel>(data->MinLevel(), data->MaxLevel()),
        data.Get());
}

void GameRockCreator::Start() {
    if (generateRocksOnStart) CreateRock();
}

std::vector<NotReadyRock*> GameRockCreator::CreateRock() {
    if (!_notReadyRockConverter || !data) return {};
    std::vector<NotReadyRock*> rocks =
        ::Core::CompleteRock::NotReadyRockCreator::Create(*data, notReadyRock_PREFAB);
    // Holds distinct points only, so its size falls behind the rock count when a point is reused:
    // five rocks on points A, B, C, A, B leave 3 in the set, and 5 > 3 logs the warning below.
    std::set<Engine::Transform*> points;
    for (NotReadyRock* rock : rocks) {
        // With no spawn or a null point the rock keeps the parent it was created with and still
        // gets its selector.
        Engine::Transform* point = spawn ? spawn->GetPoint() : nullptr;
        if (point != nullptr) {
            rock->GetTransform().SetParent(point, false);
            points.insert(point);
        }
        if (auto* mimics = ::Core::Common::RockHelper::AddMimics(*rock)) mimics->TakeScreenshot();
        ::Core::Common::RockHelper::AddSelector(*rock, _notReadyRockConverter);
    }
    if (rocks.size() > points.size())
        Engine::Log::Warning(GetGameObject().GetName() + ": the location asks for " +
                                 std::to_string(rocks.size()) + " rocks but has " +
                                 std::to_string(points.size()) +
                                 " spawn points on screen; some points hold two rocks",
                             this);
    // Receivers come last, so they see rocks that are already parented and selectable. Each
    // reference is resolved again here because its target may have gone since Awake.
    for (const auto& init : _notReadyRockInits)
        if (auto* receiver = init.Get()) receiver->Init(rocks);
    return rocks;
}

void GameRockCreator::Setup(::Core::CompleteRock::RandomRockData* dataValue,
                            Mechanics::PointSpawnPosition* spawnValue, std::string notReadyRockPrefab,
                            ::Core::FossilInstruments::FossilInstrumentInteract* stoneInteraction,
                            bool generateOnStart) {
    data = dataValue;
    spawn = spawnValue;
    notReadyRock_PREFAB = std::move(notReadyRockPrefab);
    _stoneInteraction = stoneInteraction;
    generateRocksOnStart = generateOnStart;
}

void GameRockCreator::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("data", data)("spawn", spawn)("notReadyRock_PREFAB", notReadyRock_PREFAB)("_stoneInteraction",
                                                                                _stoneInteraction);
    r("generateRocksOnStart", generateRocksOnStart);
}
}  // namespace Korvath::Vastrel::Start
