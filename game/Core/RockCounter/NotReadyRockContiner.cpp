/*
 * Keeps a list of rocks with their Converted connections: Init fills it and announces it, and a
 * conversion leads to OnRockDestroy, which drops the entry and announces the remainder.
 */
#include "game/Core/RockCounter/NotReadyRockContiner.h"

#include <algorithm>

#include "engine/Data/Reflector.h"
#include "game/Core/StoneGeneration/RandomRockData.h"

namespace View::RockCounter {
void NotReadyRockContiner::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_initialized", _initialized)("_rockCountChanged", _rockCountChanged);
}

void NotReadyRockContiner::Init(const Rocks_t& rocks) {
    for (Entry& entry : _rocks) entry.converted.Disconnect();
    _rocks.clear();
    for (Core::CompleteRock::NotReadyRock* rock : rocks)
        if (rock != nullptr) _rocks.push_back({rock, {}});
    _isInitialized = true;
    _initialized.Invoke(Rocks());
    // The refs are read again because listeners of the event above may have destroyed rocks.
    // Handlers are added after it, so the first announcement precedes any count change they
    // report.
    for (Entry& entry : _rocks)
        if (Core::CompleteRock::NotReadyRock* rock = entry.rock.Get())
            entry.converted = rock->Converted().Add(
                [this](Core::CompleteRock::NotReadyRock* sender) { OnRockDestroy(sender); });
}

void NotReadyRockContiner::OnRockDestroy(Core::CompleteRock::NotReadyRock* sender) {
    auto found = std::find_if(_rocks.begin(), _rocks.end(),
                              [sender](const Entry& e) { return e.rock.Get() == sender; });
    // A rock not in the list, or reported twice, raises no event.
    if (found == _rocks.end()) return;
    found->converted.Disconnect();
    _rocks.erase(found);
    _rockCountChanged.Invoke(Rocks());
}

NotReadyRockContiner::Rocks_t NotReadyRockContiner::Rocks() const {
    Rocks_t rocks;
    // Destroyed rocks are skipped, not erased: three entries with one destroyed give two rocks.
    for (const Entry& entry : _rocks)
        if (Core::CompleteRock::NotReadyRock* rock = entry.rock.Get()) rocks.push_back(rock);
    return rocks;
}
}  // namespace View::RockCounter
