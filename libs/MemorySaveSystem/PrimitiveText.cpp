/*
 * Converts single values to text and back without consulting the locale for digits or the decimal
 * point. Integers and floating-point numbers share one strict parser that must consume the whole
 * trimmed text, so a partly numeric string is refused, not cut short. Failure is reported as an
 * empty optional, which leaves the choice of a default to the caller.
 */
#include "libs/MemorySaveSystem/PrimitiveText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace MemorySaveSystem {
namespace {
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    text = Trim(text);
    // from_chars takes a leading minus but not a plus, so "+5" needs its sign removed to read as
    // 5.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Reading must stop exactly at the end: "12x" stops after 2 and is refused, and a number
    // outside T's range gives an error instead of a clamped value.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}
}  // namespace

std::string PrimitiveToText(bool value) { return value ? "True" : "False"; }
std::string PrimitiveToText(char value) { return std::string(1, value); }
std::string PrimitiveToText(long long value) { return std::to_string(value); }
std::string PrimitiveToText(unsigned long long value) { return std::to_string(value); }

std::string PrimitiveToText(double value, bool isFloat) {
    if (!std::isfinite(value)) return "0";
    char buffer[64];
    // Without a precision, to_chars writes the shortest text that reads back to the same value.
    // Narrowing to float first matters: 0.1f gives "0.1", while the same value as a double would
    // give "0.10000000149011612".
    auto result = isFloat ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value))
                          : std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsNoCase(text, "true")) return true;
    if (EqualsNoCase(text, "false")) return false;
    return std::nullopt;
}

std::optional<char> ParseChar(std::string_view text) {
    // Not trimmed, unlike the other parsers, because a single space is itself a valid char.
    if (text.size() != 1) return std::nullopt;
    return text.front();
}

std::optional<long long> ParseSigned(std::string_view text) { return ParseWhole<long long>(text); }
std::optional<unsigned long long> ParseUnsigned(std::string_view text) {
    return ParseWhole<unsigned long long>(text);
}

std::optional<double> ParseFloating(std::string_view text) {
    text = Trim(text);
    // from_chars also accepts "inf" and "nan", so finiteness is tested separately.
    if (auto value = ParseWhole<double>(text); value && std::isfinite(*value)) return value;
    // Older saves wrote floats in the device's culture: one comma and no point is a decimal comma.
    if (std::count(text.begin(), text.end(), ',') == 1 && text.find('.') == std::string_view::npos) {
        // "1,5" becomes "1.5", and "1,234" reads as 1.234, not as a thousand. Text with two
        // commas, or with a comma and a point, is refused.
        std::string dotted(text);
        std::replace(dotted.begin(), dotted.end(), ',', '.');
        if (auto value = ParseWhole<double>(dotted); value && std::isfinite(*value)) return value;
    }
    return std::nullopt;
}
}  // namespace MemorySaveSystem
