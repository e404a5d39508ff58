/*
 * Turns a reflected record into JSON and back by walking its fields at compile-time-chosen types.
 * A record's Reflect calls the writer or reader once per field, and each of those hands the value
 * to the matching field function, which recurses into vectors and nested records. Reading carries
 * a path along, so a mismatch deep inside can be named; it travels up as an exception and becomes
 * a false result at the outer call.
 */
#pragma once

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace MemorySaveSystem {
namespace detail {
using Json = nlohmann::ordered_json;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// Declared ahead because the writer and this function call each other for nested records.
template <class T>
Json FieldToJson(const T& value);

struct JsonWriter {
    Json& out;
    template <class F>
    void operator()(const char* name, F& field) {
        out[name] = FieldToJson(field);
    }
};

template <class T>
Json FieldToJson(const T& value) {
    // bool is tested before the arithmetic branch, which would also match it. A type that fits no
    // branch before the last must have a Reflect method.
    if constexpr (std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        // Enums are stored by number, so renumbering enumerators changes what existing saves mean.
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        // JSON has no NaN or infinity; a record that carries one must still read back.
        return std::isfinite(value) ? static_cast<double>(value) : 0.0;
    } else if constexpr (std::is_arithmetic_v<T>) {
        return value;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& item : value) array.push_back(FieldToJson(item));
        return array;
    } else {
        Json object = Json::object();
        JsonWriter writer{object};
        // Reflect is non-const because the same method also fills records. The writer only reads
        // the fields, so the cast does not lead to a change here.
        const_cast<T&>(value).Reflect(writer);
        return object;
    }
}

template <class T>
void FieldFromJson(const Json& json, T& value, const std::string& path);

struct JsonReader {
    const Json& in;
    const std::string& path;
    template <class F>
    void operator()(const char* name, F& field) {
        auto it = in.find(name);
        // An absent member leaves the field untouched, so a field added later keeps the value the
        // caller put there. The path grows with each level, as in "$.items[2].id".
        if (it != in.end()) FieldFromJson(*it, field, path + "." + name);
    }
};

[[noreturn]] inline void Mismatch(const std::string& path, const char* expected) {
    throw std::runtime_error("field " + path + " is not " + expected);
}

template <class T>
void FieldFromJson(const Json& json, T& value, const std::string& path) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) Mismatch(path, "a boolean");
        value = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        if (!json.is_number_integer()) Mismatch(path, "an integer");
        value = static_cast<T>(json.get<std::underlying_type_t<T>>());
    } else if constexpr (std::is_floating_point_v<T>) {
        // Whole numbers pass too: a float field holding 3 is written as 3.0, but a bare 3 also
        // reads.
        if (!json.is_number()) Mismatch(path, "a number");
        value = json.get<T>();
    } else if constexpr (std::is_arithmetic_v<T>) {
        if (!json.is_number_integer()) Mismatch(path, "an integer");
        value = json.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) Mismatch(path, "a string");
        value = json.get<std::string>();
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) Mismatch(path, "an array");
        // Filled aside and moved in at the end: the old elements are replaced, not appended to,
        // and a bad element leaves the field's vector as it was.
        T items;
        for (size_t i = 0; i < json.size(); ++i) {
            // Each element starts from its type's defaults, so members missing from its JSON do
            // not inherit anything from the element previously at that index.
            typename T::value_type item{};
            FieldFromJson(json[i], item, path + "[" + std::to_string(i) + "]");
            items.push_back(std::move(item));
        }
        value = std::move(items);
    } else {
        if (!json.is_object()) Mismatch(path, "an object");
        JsonReader reader{json, path};
        value.Reflect(reader);
    }
}
}  // namespace detail

// The compact JSON of a record: its reflected fields in declaration order.
template <class T>
std::string RecordToText(const T& record) {
    // dump throws when a string in the record is not valid UTF-8; nothing here catches it.
    return detail::FieldToJson(record).dump();
}

// Fills the record from its JSON text; members missing from the text keep their values, unknown ones
// are ignored. False (with the reason) when the text is not such a record.
template <class T>
bool RecordFromText(std::string_view text, T& out, std::string* error) {
    // Parse errors and field mismatches both end in the catch below. Fields read before the
    // failing one have already been assigned, so after false the record may be partly filled; a
    // caller that needs the old values must read into a copy.
    try {
        auto json = detail::Json::parse(text.begin(), text.end());
        detail::FieldFromJson(json, out, "$");
        return true;
    } catch (const std::exception& e) {
        if (error != nullptr) *error = e.what();
        return false;
    }
}
}  // namespace MemorySaveSystem
