/*
 * Counts instrument strikes that did no damage down in _hits and shows a message container when
 * the count runs out. While the component is enabled, the holder's event reaches CheckIfStone,
 * which refills the count, and the instrument box's event reaches CheckHits, which lowers it and
 * calls ShowMessage at zero. OnEnable reads both references once, so Setup has to come before
 * enabling for its holder and box to be listened to.
 */
#include "game/View/GameStates/ImmortalRockMessageShower.h"

#include "engine/Data/Reflector.h"

namespace Korvath::Vastrel::GameStates {

// Starting full here, not only at CurrentSet, keeps a shower enabled after the rock was taken from running
// below 0 and never showing the message.
void ImmortalRockMessageShower::OnEnable() {
    _hits = maxNumberOfHits;
    if (_holder)
        _connections += _holder->CurrentSet().Add(
            [this](::Core::CompleteRock::ICollectableItem* item) { CheckIfStone(item); });
    if (_instrumentManager)
        _connections += _instrumentManager->InstrumentUsed().Add(
            [this](const ::Core::FossilInstruments::InstrumentUsedData& data) { CheckHits(data); });
}

void ImmortalRockMessageShower::CheckIfStone(::Core::CompleteRock::ICollectableItem* item) {
    // A null item fails the cast too and leaves the count as it was.
    if (dynamic_cast<::Core::CompleteRock::IRock*>(item) != nullptr) _hits = maxNumberOfHits;
}

void ImmortalRockMessageShower::CheckHits(const ::Core::FossilInstruments::InstrumentUsedData& data) {
    if (data.PieceDamaged()) return;
    // With a maximum of 3 the count goes 2, 1, 0: the third strike shows the message and
    // ShowMessage puts it back to 3.
    if (--_hits <= 0) ShowMessage();
}

void ImmortalRockMessageShower::ShowMessage() {
    _hits = maxNumberOfHits;
    if (messageContainer) messageContainer->Show();
}

void ImmortalRockMessageShower::Setup(MessageSystem::MessageContainer* container,
                                      ::Core::FossilInstruments::FossilInstrumentBox* box,
                                      ::Core::CompleteRock::CollectableItemHolder* holder, int hits) {
    messageContainer = container;
    _instrumentManager = box;
    _holder = holder;
    maxNumberOfHits = hits;
    _hits = hits;
}

void ImmortalRockMessageShower::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("messageContainer", messageContainer)("maxNumberOfHits", maxNumberOfHits);
    r("_instrumentManager", _instrumentManager)("_holder", _holder);
}
}  // namespace Korvath::Vastrel::GameStates
