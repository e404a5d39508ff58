/*
 * Every change of the amount runs through SetValue, even the restore in Init, so listeners already
 * attached hear a loaded amount as a gain.
 */
#include "game/Core/Economics/Currency.h"

#include "libs/MemorySaveSystem/Load.h"
#include "libs/MemorySaveSystem/Memory.h"
#include "libs/MemorySaveSystem/Save.h"

namespace Core::Economics {

void Currency::SetValue(float value) {
    float old = _score;
    _score = value;
    // Going from 10 to 7 raises the decrease with 3; listeners reading Value already see 7.
    if (value < old)
        _onScoreDecrease.Raise(old - value);
    else if (value > old)
        _onScoreIncrease.Raise(value - old);
    _onScoreChanged.Raise();
}

void Currency::Init() {
    // Restored before the save action is registered, so no save from here can write the initial 0
    // over the record.
    SetValue(MemorySaveSystem::Load<SaveData>(SAVE_KEY()).Data().Score);
    MemorySaveSystem::Memory::AddBeforeSaved(this, &Currency::SaveScore);
}

void Currency::SaveScore() {
    if (LoadFailed()) return;
    MemorySaveSystem::Save(SAVE_KEY(), SaveData{_score});
}
}  // namespace Core::Economics
