#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "game/Core/CompleteRock/ICollectableItem.h"
#include "game/Core/FossilInstruments/FossilInstrumentInteract.h"
#include "game/Core/Mechanics/PointSpawnPosition.h"
#include "game/Core/Stone/StoneLevel.h"
#include "game/Core/StoneGeneration/RandomRockData.h"

namespace Korvath::Vastrel::Start {

// Lays out a location: makes its preview rocks from the location's rock data, puts each on a spawn point
// with its impostor and its selector, and hands the set to every INotReadyRockInit on this object and
// below it (the end checker, the rock counter, the idle camera ...). A location that asks for more rocks
// than it has spawn points gets a warning, and points take a second rock.
class GameRockCreator final : public Engine::Component {
public:
    // Makes and lays out the rocks (editor-callable). Returns them, in laying order.
    std::vector<::Core::CompleteRock::NotReadyRock*> CreateRock();

    void Setup(::Core::CompleteRock::RandomRockData* data, Mechanics::PointSpawnPosition* spawn,
               std::string notReadyRockPrefab,
               ::Core::FossilInstruments::FossilInstrumentInteract* stoneInteraction,
               bool generateRocksOnStart);

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "GameRockCreator"; }

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Ref<::Core::CompleteRock::RandomRockData> data;
    Engine::Ref<Mechanics::PointSpawnPosition> spawn;
    std::string notReadyRock_PREFAB;
    Engine::Ref<::Core::FossilInstruments::FossilInstrumentInteract> _stoneInteraction;
    bool generateRocksOnStart = true;
    std::vector<Engine::Ref<::Core::CompleteRock::INotReadyRockInit>> _notReadyRockInits;
    // Shared with every preview's selector, which keeps it alive.
    std::shared_ptr<::Core::CompleteRock::NotReadyRockConverter> _notReadyRockConverter;
};
}  // namespace Korvath::Vastrel::Start
