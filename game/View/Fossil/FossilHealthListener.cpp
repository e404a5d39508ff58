/*
 * Drives two health displays that stay hidden after each enable until something happens. The
 * fossil one waits for the first health change of the fossil in the held rock, then shows its
 * output, hands it that health and stops listening. The stone one shows its output at an
 * instrument use and retargets it when the piece was stone. Both look for the output on their own
 * object in Awake and fall back on a null output, so the handlers need no null checks.
 */
#include "game/View/Fossil/FossilHealthListener.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Data/Reflector.h"

namespace View::Fossil {
using Core::CompleteRock::ICollectableItem;
using Core::Health::HealthData;
using Core::Health::IHP;

// The handler is only stored here. It can run once Follow has connected it, and each Follow leads
// to one reveal at most.
FossilHealthListener::FossilHealthListener()
    : _fossil([this](IHP* health, const HealthData&) {
          Output().SetVisible(true);
          if (health != nullptr) Output().SetTarget(*health);
          // From here the display follows the health itself.
          _fossil.Stop();
      }) {}

void FossilHealthListener::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_holder", _holder);
}

void FossilHealthListener::Awake() {
    _output = GetComponent<Health::IHealthOutput>();
}

Health::IHealthOutput& FossilHealthListener::Output() {
    Health::IHealthOutput* output = _output.Get();
    return output != nullptr ? *output : _nullOutput;
}

void FossilHealthListener::OnEnable() {
    auto* holder = _holder.Get();
    if (holder == nullptr) return;
    _holderEvents += holder->CurrentDiscarded().Add([this](ICollectableItem*) { _fossil.Stop(); });
    // Follow drops the earlier connection first, so a replaced rock can no longer reveal the
    // display.
    _holderEvents += holder->CurrentUpdated().Add(
        [this, holder](ICollectableItem*, ICollectableItem*) { _fossil.Follow(holder->Current()); });
    Output().SetVisible(false);
    _fossil.Follow(holder->Current());
}

void FossilHealthListener::OnDisable() {
    _holderEvents.Clear();
    // Without this a hit on the fossil would still show the display while the component is
    // disabled.
    _fossil.Stop();
}
}  // namespace View::Fossil

namespace View::Common {

void StonePieceHealthPanel::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_instrumentManager", _instrumentManager);
}

void StonePieceHealthPanel::Awake() {
    _healthPanel = GetComponent<Health::IHealthOutput>();
    if (_healthPanel.Get() == nullptr)
        Engine::Log::Error("There is no health output on " + GetGameObject().GetName(), this);
}

Health::IHealthOutput& StonePieceHealthPanel::Panel() {
    Health::IHealthOutput* panel = _healthPanel.Get();
    return panel != nullptr ? *panel : _nullPanel;
}

void StonePieceHealthPanel::OnEnable() {
    if (auto* box = _instrumentManager.Get()) {
        _used = box->InstrumentUsed().Add([this](const Core::FossilInstruments::InstrumentUsedData& data) {
            // Shown at each use, even one with no piece or a piece of another type; the target
            // then stays as it was.
            Panel().SetVisible(true);
            auto* piece = data.SelectedPiece();
            if (piece != nullptr && piece->Type() == Core::FossilAndStone::PieceType::Stone)
                Panel().SetTarget(piece->Health());
        });
    } else {
        Engine::Log::Error("You didn't pass instrument box to " + GetGameObject().GetName(), this);
    }
    Panel().SetVisible(false);
}

void StonePieceHealthPanel::OnDisable() {
    _used.Disconnect();
}
}  // namespace View::Common
