#include "game/Core/Start/GameEndCheckers.h"

#include <algorithm>

#include "engine/Data/Reflector.h"

namespace Korvath::Vastrel::Start {
using ::Core::CompleteRock::ICollectableItem;
using ::Core::CompleteRock::IRock;
using ::Core::CompleteRock::NotReadyRock;

void GameEndChecker::Setup(DialogSystem::Dialoger* dialogerValue, DialogSystem::Dialog* endDialogValue,
                           ::Core::CompleteRock::CollectableItemHolder* holder) {
    dialoger = dialogerValue;
    endDialog = endDialogValue;
    _holder = holder;
}

void GameEndChecker::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("dialoger", dialoger)("endDialog", endDialog)("_holder", _holder);
}

void GameEndChecker::StartEndDialog() {
    if (dialoger) dialoger->StartDialog(endDialog.Get());
}

void NotReadyRockGameEndChecker::Init(const std::vector<NotReadyRock*>& notReadyRocks) {
    _converted.Clear();
    _discarded.Disconnect();
    _waiting = false;
    _amountOfRocks = 0;
    for (NotReadyRock* rock : notReadyRocks) {
        if (rock == nullptr) continue;
        ++_amountOfRocks;
        _converted += rock->Converted().Add([this](NotReadyRock*) { ChangeCount(); });
    }
}

void NotReadyRockGameEndChecker::ChangeCount() {
    --_amountOfRocks;
    CheckGameEnd();
}

// A count driven below 0 by an extra call still arms the end, once.
void NotReadyRockGameEndChecker::CheckGameEnd() {
    if (_amountOfRocks > 0 || _waiting || _shown) return;
    _waiting = true;
    Listen();
}

void NotReadyRockGameEndChecker::Listen() {
    if (!_waiting || _shown || !IsActiveAndEnabled() || !_holder || _discarded.IsConnected()) return;
    _discarded = _holder->CurrentDiscarded().Add([this](ICollectableItem* item) { ShowEndDialog(item); });
}

void NotReadyRockGameEndChecker::ShowEndDialog(ICollectableItem*) {
    if (_shown) return;
    _shown = true;
    _discarded.Disconnect();
    StartEndDialog();
}

void RockGameEndChecker::Init(const std::vector<IRock*>& rocks) {
    _rockConnections.Clear();
    _rocks.clear();
    for (IRock* rock : rocks) {
        if (rock == nullptr) continue;
        _rocks.push_back({rock});
        _rockConnections += rock->OnRockDestroy().Add([this](IRock* gone) { CheckForGameEnd(gone); });
    }
}

// A rock taken to the backpack uncleaned is never destroyed, and a cleaned fossil rock gives the hand its
// find: both leave the hand, which is what marks them done.
void RockGameEndChecker::OnEnable() {
    if (!_holder) return;
    _holderConnections += _holder->CurrentDiscarded().Add([this](ICollectableItem* item) {
        MarkDone(item);
        CheckForGameEnd();
    });
    _holderConnections += _holder->CurrentUpdated().Add(
        [this](ICollectableItem* oldOne, ICollectableItem*) { MarkDone(oldOne); });
}

void RockGameEndChecker::MarkDone(const ICollectableItem* item) {
    const auto* rock = dynamic_cast<const IRock*>(item);
    if (rock == nullptr) return;
    for (Tracked& tracked : _rocks)
        if (tracked.rock == rock) tracked.done = true;
}

void RockGameEndChecker::CheckForGameEnd(IRock* rock) {
    MarkDone(rock);
    CheckForGameEnd();
}

void RockGameEndChecker::CheckForGameEnd() {
    if (_shown || _rocks.empty()) return;
    if (!std::all_of(_rocks.begin(), _rocks.end(), [](const Tracked& tracked) { return tracked.done; }))
        return;
    // The find of the last rock may still be in hand: the end waits for the hand to be emptied.
    if (_holder && _holder->Current() != nullptr) return;
    _shown = true;
    StartEndDialog();
}

}  // namespace Korvath::Vastrel::Start
