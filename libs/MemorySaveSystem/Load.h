#pragma once

#include <string>

#include "engine/Core/Log.h"
#include "engine/Data/Json.h"
#include "libs/MemorySaveSystem/Memory.h"
#include "libs/MemorySaveSystem/MemorySettings.h"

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
            std::string error;
            T read{};
            if (Engine::FromJson(*text, read, &error))
                _data = std::move(read);
            else
                Engine::Log::Warning(Memory::MESSAGE_PREFFIX + " The record under key " + _saveName +
                                     " does not read (" + error + "); the default is used");
        }
        if (MemorySettings::CurrentLevel() >= MemorySettings::DebugMode::Deep) {
            Memory::LogAt(
                2, Memory::MESSAGE_PREFFIX + " Loaded by key " + _saveName + ": " + Engine::ToJson(_data));
        }
        return _data;
    }
    operator T() { return Data(); }

private:
    std::string _saveName;
    T _data{};
};
}  // namespace MemorySaveSystem
