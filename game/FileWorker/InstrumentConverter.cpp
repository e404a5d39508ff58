/*
 * Splits the single old record into one save per instrument asset, with the old key's presence as
 * the sign that work remains.
 */
#include "game/FileWorker/InstrumentConverter.h"

#include "engine/Core/Log.h"
#include "engine/Data/Resources.h"
#include "game/Core/FossilInstruments/FossilInstrument.h"
#include "libs/MemorySaveSystem/Load.h"
#include "libs/MemorySaveSystem/Memory.h"

void InstrumentConverter::Convert() {
    using MemorySaveSystem::Memory;
    using Core::FossilInstruments::FossilInstrument;
    if (!Memory::Contains(OLD_SAVE_KEY)) return;
    OldSaveData old = MemorySaveSystem::Load<OldSaveData>(OLD_SAVE_KEY).Data();
    std::vector<FossilInstrument*> instruments = Engine::Resources::LoadAll<FossilInstrument>();
    for (const OldSaveInstrumentsData& entry : old.Instruments) {
        FossilInstrument* found = nullptr;
        // The loop runs on after a match, so of two assets with the same name the later one gets
        // the values.
        for (FossilInstrument* instrument : instruments)
            if (instrument->GetName() == entry.InstrumentName) found = instrument;
        if (found == nullptr) {
            Engine::Log::Warning("The old save names no known instrument: '" + entry.InstrumentName + "'; it is dropped");
            continue;
        }
        found->Init(entry.Level, entry.Health);
        found->PerformSave();
    }
    // Comes after all entries are saved: an exception before this point leaves the old key in
    // place for another try.
    Memory::RemoveSave(OLD_SAVE_KEY);
    Memory::WriteToFile();
}
