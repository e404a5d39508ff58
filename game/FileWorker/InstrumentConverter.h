#pragma once

#include <string>
#include <vector>

#include "game/FileWorker/ISaveConverter.h"

// Moves the instruments of the older save layout, one record under "FossilInstrumentManager", to one record
// per instrument. Names from the save are matched against the loaded instrument assets only, never used
// as paths; an entry that names no instrument is logged and dropped.
class InstrumentConverter final : public MemorySaveSystem::Samples::FileWorker::ISaveConverter {
public:
    static inline const std::string OLD_SAVE_KEY = "FossilInstrumentManager";

    struct OldSaveInstrumentsData {
        std::string InstrumentName;
        int Level = 1;
        float Health = -1;
        template <class V>
        void Reflect(V& v) {
            v("InstrumentName", InstrumentName);
            v("Level", Level);
            v("Health", Health);
        }
    };
    struct OldSaveData {
        std::vector<OldSaveInstrumentsData> Instruments;
        template <class V>
        void Reflect(V& v) {
            v("Instruments", Instruments);
        }
    };

    void Convert() override;
};
