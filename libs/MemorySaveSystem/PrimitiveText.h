#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace MemorySaveSystem {

// Plain text of a primitive save value (bool, integers, floating point, char). Written in the invariant
// form ("True"/"False", a decimal point) so a change of the device's language cannot change a value;
// the reader also takes the legacy decimal comma. Non-finite floats are written as 0.
template <class T>
inline constexpr bool IsPrimitive = std::is_arithmetic_v<T>;

std::string PrimitiveToText(bool value);
std::string PrimitiveToText(char value);
std::string PrimitiveToText(long long value);
std::string PrimitiveToText(unsigned long long value);
std::string PrimitiveToText(double value, bool isFloat);

std::optional<bool> ParseBool(std::string_view text);
std::optional<char> ParseChar(std::string_view text);
std::optional<long long> ParseSigned(std::string_view text);
std::optional<unsigned long long> ParseUnsigned(std::string_view text);
std::optional<double> ParseFloating(std::string_view text);

template <class T>
std::string ToPrimitiveText(T value) {
    static_assert(IsPrimitive<T>);
    if constexpr (std::is_same_v<T, bool>)
        return PrimitiveToText(value);
    else if constexpr (std::is_same_v<T, char>)
        return PrimitiveToText(value);
    else if constexpr (std::is_floating_point_v<T>)
        return PrimitiveToText(static_cast<double>(value), std::is_same_v<T, float>);
    else if constexpr (std::is_signed_v<T>)
        return PrimitiveToText(static_cast<long long>(value));
    else
        return PrimitiveToText(static_cast<unsigned long long>(value));
}

// Empty when the text is not a value of T (out of range included).
template <class T>
std::optional<T> FromPrimitiveText(std::string_view text) {
    static_assert(IsPrimitive<T>);
    if constexpr (std::is_same_v<T, bool>) {
        return ParseBool(text);
    } else if constexpr (std::is_same_v<T, char>) {
        return ParseChar(text);
    } else if constexpr (std::is_floating_point_v<T>) {
        auto value = ParseFloating(text);
        if (!value) return std::nullopt;
        return static_cast<T>(*value);
    } else if constexpr (std::is_signed_v<T>) {
        auto value = ParseSigned(text);
        if (!value || !std::in_range<T>(*value)) return std::nullopt;
        return static_cast<T>(*value);
    } else {
        auto value = ParseUnsigned(text);
        if (!value || !std::in_range<T>(*value)) return std::nullopt;
        return static_cast<T>(*value);
    }
}
}  // namespace MemorySaveSystem
