#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

// The texts of one table in one locale, read from data/localization/<locale>/<table>.json (an object of
// key to text). Entries keep the file's order. Owned by LocalizationSettings' cache; a reference to one
// stays valid until the cache is cleared.
class StringTable {
public:
    StringTable() = default;
    StringTable(std::string name, std::string locale) : _name(std::move(name)), _locale(std::move(locale)) {}

    const std::string& Name() const { return _name; }
    const std::string& Locale() const { return _locale; }
    // Null when the key is missing.
    const std::string* Find(const std::string& key) const;
    const std::vector<std::pair<std::string, std::string>>& Entries() const { return _entries; }
    bool Empty() const { return _entries.empty(); }
    void Add(std::string key, std::string text);

    // Reads a table file; problems are logged with the file and key, and the good entries kept.
    static StringTable Load(const std::filesystem::path& path, std::string name, std::string locale);

private:
    std::string _name;
    std::string _locale;
    std::vector<std::pair<std::string, std::string>> _entries;
    std::unordered_map<std::string, size_t> _index;
};
}  // namespace Engine
