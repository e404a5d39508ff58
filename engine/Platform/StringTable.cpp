/*
 * Keeps texts in a list in the order added, with a hash index from key to list position. Load
 * passes accepted entries through Add, which keeps list and index in step, and Find reads through
 * the index.
 */
#include "engine/Platform/StringTable.h"

#include <nlohmann/json.hpp>

#include "engine/Core/Log.h"
#include "engine/Data/Json.h"
#include "engine/Platform/AtomicFile.h"

namespace Engine {

// The pointer leads into the list, so adding a new key may invalidate it.
const std::string* StringTable::Find(const std::string& key) const {
    auto it = _index.find(key);
    return it == _index.end() ? nullptr : &_entries[it->second].second;
}

// A repeated key replaces the text but keeps its place.
void StringTable::Add(std::string key, std::string text) {
    auto it = _index.find(key);
    if (it != _index.end()) {
        _entries[it->second].second = std::move(text);
        return;
    }
    // Runs before the append, while the size is still the new entry's position and key is not yet
    // moved from.
    _index.emplace(key, _entries.size());
    _entries.emplace_back(std::move(key), std::move(text));
}

StringTable StringTable::Load(const std::filesystem::path& path, std::string name, std::string locale) {
    StringTable table(std::move(name), std::move(locale));
    auto text = AtomicFile::Read(path);
    if (!text) {
        Log::Error(path.string() + ": string table cannot be read");
        return table;
    }
    Json json;
    std::string error;
    if (!ParseJson(*text, json, &error) || !json.is_object()) {
        Log::Error(path.string() + ": string table is not a JSON object of key to text" +
                   (error.empty() ? std::string() : " (" + error + ")"));
        return table;
    }
    for (auto& [key, value] : json.items()) {
        if (!value.is_string()) {
            Log::Error(path.string() + ": key '" + key + "': the text must be a string");
            continue;
        }
        table.Add(key, value.get<std::string>());
    }
    return table;
}
}  // namespace Engine
