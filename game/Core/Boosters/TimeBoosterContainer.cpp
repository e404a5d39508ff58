/*
 * Keeps the set of running timed boosters by listening to the announcer's before-use event. A
 * sender that carries a TimeBooster is added, after running ones of the same info are ended if it
 * is unique. Each entry holds connections to its booster's end and destruction, and both lead to
 * the same removal, which also tells the listeners.
 */
#include "game/Core/Boosters/TimeBoosterContainer.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Data/Reflector.h"

namespace Core::Boosters {

std::vector<TimeBooster*> TimeBoosterContainer::Boosters() const {
    std::vector<TimeBooster*> running;
    for (const Running& entry : _boosters)
        if (TimeBooster* booster = entry.booster.Get()) running.push_back(booster);
    return running;
}

void TimeBoosterContainer::Listen() {
    // Drops the earlier subscription, so that loading and then setting an announcer does not leave
    // two.
    _beforeUse.Disconnect();
    if (_informator)
        _beforeUse = _informator->BeforeUse().AddListener(
            [this](const BoosterInfoArgs& args) { CheckIfTimeBooster(args); });
}

void TimeBoosterContainer::SetInformator(BoosterInformator* informator) {
    _informator = informator;
    Listen();
}

void TimeBoosterContainer::OnUnload() {
    _beforeUse.Disconnect();
    _boosters.clear();
}

void TimeBoosterContainer::CheckIfTimeBooster(const BoosterInfoArgs& args) {
    if (Engine::GameObject* sender = args.Sender())
        if (TimeBooster* booster = sender->GetComponent<TimeBooster>()) AddBooster(*booster);
}

void TimeBoosterContainer::AddBooster(TimeBooster& booster) {
    const auto same = [&booster](const Running& entry) { return entry.booster.Get() == &booster; };
    // Without this check, a unique booster added twice would match its own info below and be
    // destroyed.
    if (std::any_of(_boosters.begin(), _boosters.end(), same)) return;
    if (booster.Unique()) {
        // Boosters() returns a separate vector, so DestroyBooster can erase from _boosters while
        // this loop runs.
        for (TimeBooster* running : Boosters())
            if (running->Info() == booster.Info()) DestroyBooster(*running);
    }
    Running entry;
    entry.booster = &booster;
    entry.ended =
        booster.Ended().AddListener([this](TimeBooster* ended) { RemoveBoosterFromContainer(ended); });
    entry.destroyed =
        booster.Destroyed().Add([this](TimeBooster* gone) { RemoveBoosterFromContainer(gone); });
    _boosters.push_back(std::move(entry));
    _boosterAdded.Invoke(&booster);
}

void TimeBoosterContainer::DestroyBooster(TimeBooster& booster) {
    // Removed first, so the end event raised by Destroy finds no entry and the removal is
    // announced once.
    RemoveBoosterFromContainer(&booster);
    booster.Destroy();
}

void TimeBoosterContainer::RemoveBoosterFromContainer(TimeBooster* endedBooster) {
    auto it = std::find_if(_boosters.begin(), _boosters.end(), [endedBooster](const Running& entry) {
        return entry.booster.Get() == endedBooster;
    });
    // Ending a booster is followed by the destruction of its object; whichever signal comes second
    // finds nothing and stops here.
    if (it == _boosters.end()) return;
    _boosters.erase(it);
    _boosterRemoved.Invoke(endedBooster);
}

void TimeBoosterContainer::Reflect(Engine::Reflector& r) {
    ScriptableObject::Reflect(r);
    r("_boosterAdded", _boosterAdded)("_boosterRemoved", _boosterRemoved)("_informator", _informator);
}
}  // namespace Core::Boosters
