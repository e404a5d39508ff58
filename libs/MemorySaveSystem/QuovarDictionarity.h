#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace QuovarExtentions {

// A map kept as one list of entries, in insertion order, so the save file can carry it as a plain
// array. Every lookup scans from the front; keys may repeat. Copies share their entry objects.
// (C++ forbids a member named like a template parameter, so the parameters are TKey and TValue.)
template <class TKey, class TValue>
class QuovarDictionarity {
public:
    struct KeyValue {
        KeyValue(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}
        TKey Key;
        TValue Value;
    };

    using Entry = std::shared_ptr<KeyValue>;

    QuovarDictionarity() = default;
    // A new list over the same entry objects: setting a value through one map shows in the other.
    QuovarDictionarity(const QuovarDictionarity& source) : _values(source._values) {}
    QuovarDictionarity& operator=(const QuovarDictionarity& source) {
        _values = source._values;
        return *this;
    }
    QuovarDictionarity(QuovarDictionarity&&) noexcept = default;
    QuovarDictionarity& operator=(QuovarDictionarity&&) noexcept = default;

    int Count() const { return static_cast<int>(_values.size()); }

    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        keys.reserve(_values.size());
        for (const Entry& entry : _values) keys.push_back(entry->Key);
        return keys;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        values.reserve(_values.size());
        for (const Entry& entry : _values) values.push_back(entry->Value);
        return values;
    }

    // The value of the first entry with the key; throws std::invalid_argument when there is none.
    const TValue& operator[](const TKey& key) const {
        if (const TValue* found = Find(key)) return *found;
        throw std::invalid_argument("Can't find " + ValueTypeName() + " with " + KeyText(key) +
                                    " key in this dictionary");
    }
    const TValue* Find(const TKey& key) const {
        for (const Entry& entry : _values)
            if (entry->Key == key) return &entry->Value;
        return nullptr;
    }
    bool Contains(const TKey& key) const { return Find(key) != nullptr; }

    // Sets every entry with the key; adds nothing when there is none.
    void Set(const TKey& key, const TValue& value) {
        for (const Entry& entry : _values)
            if (entry->Key == key) entry->Value = value;
    }

    // Appends at the end, with no duplicate test.
    void Add(TKey key, TValue value) {
        if constexpr (std::is_pointer_v<TKey>)
            if (key == nullptr) throw std::invalid_argument("Value cannot be null. (Parameter 'key')");
        _values.push_back(std::make_shared<KeyValue>(std::move(key), std::move(value)));
    }

    // Removes every entry with the key.
    void Remove(const TKey& key) {
        std::erase_if(_values, [&key](const Entry& entry) { return entry->Key == key; });
    }

    void Clear() { _values = {}; }

    const std::vector<Entry>& Entries() const { return _values; }

private:
    static std::string ValueTypeName() {
        if constexpr (std::is_same_v<TValue, std::string>)
            return "String";
        else if constexpr (std::is_same_v<TValue, int>)
            return "Int32";
        else if constexpr (std::is_same_v<TValue, float>)
            return "Single";
        else if constexpr (std::is_same_v<TValue, double>)
            return "Double";
        else if constexpr (std::is_same_v<TValue, bool>)
            return "Boolean";
        else
            return "Value";
    }
    static std::string KeyText(const TKey& key) {
        if constexpr (std::is_convertible_v<const TKey&, std::string>)
            return std::string(key);
        else if constexpr (std::is_arithmetic_v<TKey>)
            return std::to_string(key);
        else
            return "the given";
    }

    std::vector<Entry> _values;
};
}  // namespace QuovarExtentions
