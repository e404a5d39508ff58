#pragma once

#include <string>

#include "engine/Data/Json.h"
#include "libs/MemorySaveSystem/Memory.h"
#include "libs/MemorySaveSystem/MemorySettings.h"

namespace MemorySaveSystem {

// Stores one record: `Save(key, record);` replaces every entry of the key with one at the end of the
// store. A primitive is stored as its plain invariant text, anything else as its compact JSON. The file is
// not written.
class Save {
public:
    template <class T>
    Save(std::string key, const T& data) {
        std::string text = Engine::ToJson(data);
        if (MemorySettings::CurrentLevel() >= MemorySettings::DebugMode::Deep)
            Memory::LogAt(
                2, Memory::MESSAGE_PREFFIX + " Save with key " + key + " and data " + text + " was created");
        Memory::Replace(std::move(key), std::move(text));
    }
};
}  // namespace MemorySaveSystem
