#pragma once

#include <string>

#include "engine/Core/Log.h"
#include "libs/MemorySaveSystem/Memory.h"
#include "libs/MemorySaveSystem/MemorySettings.h"
#include "libs/MemorySaveSystem/PrimitiveText.h"
#include "libs/MemorySaveSystem/RecordJson.h"

namespace MemorySaveSystem {

// Reads the record of one key afresh at every access; nothing is cached between reads. An absent key
// gives a default-made T. A stored text that does not read as a T is logged and also gives the default,
// and its text stays in the store until the owner stores again.
template <class T>
class Load {
public:
    explicit Load(std::string saveName) : _saveName(std::move(saveName)) {}

    T Data() {
        _data = T{};
        if (const std::string* text = Memory::Find(_saveName)) {
            if constexpr (IsPrimitive<T>) {
                if (auto value = FromPrimitiveText<T>(*text))
                    _data = *value;
                else
                    Engine::Log::Warning(Memory::MESSAGE_PREFFIX + " The value under key " + _saveName + " (" +
                                         *text + ") does not read; the default is used");
            } else {
                std::string error;
                T record{};
                if (RecordFromText(*text, record, &error))
                    _data = std::move(record);
                else
                    Engine::Log::Warning(Memory::MESSAGE_PREFFIX + " The record under key " + _saveName +
                                         " does not read (" + error + "); the default is used");
            }
        }
        if (MemorySettings::CurrentLevel() >= MemorySettings::DebugMode::Deep) {
            std::string shown;
            if constexpr (IsPrimitive<T>)
                shown = ToPrimitiveText(_data);
            else
                shown = RecordToText(_data);
            Memory::LogAt(2, Memory::MESSAGE_PREFFIX + " Loaded by key " + _saveName + ": " + shown);
        }
        return _data;
    }
    operator T() { return Data(); }

private:
    std::string _saveName;
    T _data{};
};
}  // namespace MemorySaveSystem
