#pragma once

#include <string>

#include "engine/Core/Log.h"
#include "engine/Data/Json.h"
#include "libs/MemorySaveSystem/Memory.h"
#include "libs/MemorySaveSystem/MemorySettings.h"

namespace MemorySaveSystem {

// Reads the record of one key afresh at every access; nothing is cached between reads. An absent key
// gives a default-made T. A field that does not read keeps its default and costs only itself; a text
// that does not read at all gives the default, and its text stays in the store until the owner stores
// something new (see Memory::KeepUnreadable). Either is logged once per run.
template <class T>
class Load {
public:
    explicit Load(std::string saveName) : _saveName(std::move(saveName)) {}

    T Data() {
        _data = T{};
        if (const std::string* text = Memory::Find(_saveName)) {
            std::string problem;
            T read{};
            switch (Engine::ReadRecord(*text, read, &problem)) {
                case Engine::RecordRead::Whole:
                    _data = std::move(read);
                    break;
                case Engine::RecordRead::Partly:
                    _data = std::move(read);
                    Memory::ReportOnce(_saveName, "The record under key " + _saveName +
                                                      " reads only in part (" + problem +
                                                      "); those fields take their defaults");
                    break;
                case Engine::RecordRead::Unreadable:
                    Memory::KeepUnreadable(_saveName, problem, Engine::ToJson(T{}));
                    break;
            }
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
