#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

// One argument of a composite format: numbers keep their type, so "{0:0}" of a float rounds while the
// same item of a string shows the string.
class FormatArg {
public:
    // An empty text.
    FormatArg() : _value(std::string()) {}
    FormatArg(int value) : _value(static_cast<int64_t>(value)) {}
    FormatArg(int64_t value) : _value(value) {}
    FormatArg(float value) : _value(value) {}
    FormatArg(double value) : _value(value) {}
    FormatArg(bool value) : _value(value) {}
    FormatArg(std::string value) : _value(std::move(value)) {}
    FormatArg(const char* value) : _value(std::string(value)) {}

    // The argument's text under a format string ("", "0", "00", "0.0", "N0", "F1", "D2", ...).
    std::string ToString(std::string_view format = {}, bool* ok = nullptr) const;
    template <class T>
    const T* As() const {
        return std::get_if<T>(&_value);
    }

private:
    std::variant<int64_t, float, double, bool, std::string> _value;
};

// Composite formatting of "{index[,alignment][:format]}" items with "{{" and "}}" escapes, in the
// invariant culture (decimal point, comma groups). Numbers without a format use their shortest
// round-trip text (1.5, 0.1, 1E+15). A malformed pattern never throws: it is logged and the text is
// returned as it stands.
class StringFormat {
public:
    static std::string Format(std::string_view pattern, const std::vector<FormatArg>& args);
    // As Format, false instead of the log line when the pattern is malformed.
    static bool TryFormat(std::string_view pattern, const std::vector<FormatArg>& args, std::string& out);
    // The shortest text that reads back as the same number.
    static std::string Number(double value);
    static std::string Number(float value);
};
}  // namespace Engine
