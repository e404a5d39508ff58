#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Data/Reflector.h"

// Record texts: the JSON of a reflected record, or the plain text of a primitive.
//
// - Fields in declaration order (a base's first), named exactly as Reflect names them.
// - Enumerations as integers, booleans as true/false, floats as the shortest text that reads back exact.
// - Nested records as objects, vectors and arrays as arrays; an absent optional is written with defaults.
// - Reading: missing members keep the value's defaults, unknown members are ignored.
// - A primitive (bool, integer, float, double, enumeration) is not JSON but its plain text in the invariant
//   culture: 10.5f is "10.5", true is "True". Readers also take a decimal comma ("10,5"), "true"/"false".
namespace Engine {
template <class T>
concept PrimitiveRecord = std::is_arithmetic_v<T> || std::is_enum_v<T>;

std::string PrimitiveText(bool value);
std::string PrimitiveText(long long value);
std::string PrimitiveText(unsigned long long value);
std::string PrimitiveText(float value);
std::string PrimitiveText(double value);
bool ParsePrimitive(std::string_view text, bool& out);
bool ParsePrimitive(std::string_view text, long long& out);
bool ParsePrimitive(std::string_view text, unsigned long long& out);
bool ParsePrimitive(std::string_view text, double& out);

// Dumps with invalid UTF-8 replaced rather than thrown; indented output uses four spaces.
std::string DumpJson(const Json& value, bool indented = false);
// Every reader of outside text refuses values nested deeper than this, so no document can exhaust the
// stack of the recursive code that walks, copies or writes it.
inline constexpr size_t MAX_JSON_DEPTH = 256;

// Parses the text in time linear in its size; on failure false with the parser's message (which names
// the line and column) or the depth limit.
bool ParseJson(std::string_view text, Json& out, std::string* error = nullptr);

template <class T>
Json ToJsonValue(const T& value) {
    DataContext context;
    Json out;
    JsonCodec<T>::Write(value, out, context);
    return out;
}

// Reads into out; on any error out keeps its previous value and error (when given) says what failed.
template <class T>
bool FromJsonValue(const Json& in, T& out, std::string* error = nullptr) {
    DataContext context;
    if constexpr (std::is_copy_assignable_v<T>) {
        T read = out;
        JsonCodec<T>::Read(in, read, context);
        if (context.Ok()) out = std::move(read);
    } else {
        JsonCodec<T>::Read(in, out, context);
    }
    if (!context.Ok() && error != nullptr) *error = context.errors.front();
    return context.Ok();
}

enum class RecordRead { Whole, Partly, Unreadable };

// Reads a saved record, where losing one field beats losing the record: a field that does not read keeps
// its default and the rest is read (Partly, with the first problem). Unreadable, with out untouched, when
// the text is not JSON (or too deep) or not of the record's shape at the top.
template <class T>
RecordRead ReadRecord(std::string_view text, T& out, std::string* problem = nullptr);

template <class T>
std::string ToJson(const T& value, bool indented = false) {
    if constexpr (std::is_enum_v<T>) {
        return ToJson(static_cast<std::underlying_type_t<T>>(value), indented);
    } else if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T>) {
        return PrimitiveText(value);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        return PrimitiveText(static_cast<long long>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return PrimitiveText(static_cast<unsigned long long>(value));
    } else {
        return DumpJson(ToJsonValue(value), indented);
    }
}

template <class T>
bool FromJson(std::string_view text, T& out, std::string* error = nullptr) {
    if constexpr (PrimitiveRecord<T>) {
        using Wide = std::conditional_t<std::is_same_v<T, bool>, bool,
                                        std::conditional_t<std::is_floating_point_v<T>, double,
                                                           std::conditional_t<std::is_unsigned_v<T>,
                                                                              unsigned long long, long long>>>;
        Wide wide{};
        bool ok;
        if constexpr (std::is_enum_v<T>) {
            long long raw = 0;
            ok = ParsePrimitive(text, raw) && std::in_range<std::underlying_type_t<T>>(raw);
            if (ok) out = static_cast<T>(raw);
        } else {
            ok = ParsePrimitive(text, wide);
            if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) ok = ok && std::in_range<T>(wide);
            if (ok) out = static_cast<T>(wide);
        }
        if (!ok && error != nullptr) *error = "not a value of the record's type: '" + std::string(text) + "'";
        return ok;
    } else {
        Json value;
        if (!ParseJson(text, value, error)) return false;
        return FromJsonValue(value, out, error);
    }
}

template <class T>
RecordRead ReadRecord(std::string_view text, T& out, std::string* problem) {
    if constexpr (PrimitiveRecord<T>) {
        return FromJson(text, out, problem) ? RecordRead::Whole : RecordRead::Unreadable;
    } else {
        Json value;
        if (!ParseJson(text, value, problem)) return RecordRead::Unreadable;
        if constexpr (Reflectable<T>) {
            if (!value.is_object()) {
                if (problem != nullptr) *problem = "expected an object";
                return RecordRead::Unreadable;
            }
        } else if constexpr (requires { typename T::value_type; }) {
            if (!value.is_array() && !value.is_string()) {
                if (problem != nullptr) *problem = "expected an array";
                return RecordRead::Unreadable;
            }
        }
        DataContext context;
        T read = out;
        JsonCodec<T>::Read(value, read, context);
        out = std::move(read);
        if (context.Ok()) return RecordRead::Whole;
        if (problem != nullptr) *problem = context.errors.front();
        return RecordRead::Partly;
    }
}
}  // namespace Engine
