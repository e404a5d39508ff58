/*
 * Turns numbers and composite patterns into text. TryFormat walks the pattern, hands the format of
 * an item to FormatArg::ToString and pads the result with Align. Numbers go through NumberText,
 * which first breaks the value into a Decimal and then picks Fixed, Shortest, Standard or Custom.
 * Rounding works on decimal digit strings in Round, so the digits of the shortest text decide a
 * half, not the binary value behind it. No state is kept between calls; a refused format travels
 * back as false through the ok flag.
 */
#include "engine/Platform/StringFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/Core/Log.h"

namespace Engine {
namespace {
// A number as decimal digits: value = 0.d1d2d3... x 10^point, sign apart.
struct Decimal {
    bool negative = false;
    std::string digits;  // no leading zeros; empty for zero
    // 123.45 is digits "12345" with point 3; 0.05 is digits "5" with point -1.
    int point = 0;
};

// to_chars without a precision gives the fewest digits that read back as the same T, so T must be
// the argument's own type: a float widened to double first would bring in extra digits.
template <class T>
Decimal ToDecimal(T value) {
    Decimal d;
    // signbit also sees the sign of minus zero, which value < 0 would miss; Shortest needs it to
    // show "-0".
    d.negative = std::signbit(value);
    value = std::abs(value);
    if (value == 0) return d;
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific);
    std::string text(buffer, result.ptr);
    // 1250 arrives as "1.25e+03": the mantissa becomes "125", the exponent 3 and the point 4.
    auto e = text.find('e');
    std::string mantissa = text.substr(0, e);
    int exponent = std::atoi(text.c_str() + e + 1);
    mantissa.erase(std::remove(mantissa.begin(), mantissa.end(), '.'), mantissa.end());
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
    d.digits = mantissa;
    // The scientific form has one digit before its point and Decimal has none, hence one more.
    d.point = exponent + 1;
    return d;
}

Decimal ToDecimal(int64_t value) {
    Decimal d;
    d.negative = value < 0;
    // Negated as unsigned, because the lowest int64_t has no positive counterpart and negating it
    // as signed would overflow.
    uint64_t magnitude = d.negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    if (magnitude == 0) return d;
    d.digits = std::to_string(magnitude);
    // Taken before the trailing zeros go, so 1200 keeps point 4 while its digits shrink to "12".
    d.point = static_cast<int>(d.digits.size());
    while (d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// Rounds half away from zero to `decimals` places; returns the integer and fraction digit strings
// (the integer part without leading zeros, empty for zero).
void Round(const Decimal& d, int decimals, std::string& whole, std::string& fraction) {
    // The digits of value x 10^decimals, rounded to a whole number.
    int cut = d.point + decimals;
    std::string scaled;
    // With cut 0 the first digit sits just right of the last kept place: 0.5 to no decimals
    // becomes 1, 0.4 becomes 0. A negative cut means the value is below a tenth of that place, so
    // it stays zero.
    if (cut == 0 && !d.digits.empty() && d.digits[0] >= '5') {
        scaled = "1";
    } else if (cut > 0) {
        scaled = d.digits.substr(0, std::min(static_cast<size_t>(cut), d.digits.size()));
        // Short digit strings are filled up to the cut: 1.5 to two decimals has cut 3, and "15"
        // becomes "150".
        scaled.resize(static_cast<size_t>(cut), '0');
        if (static_cast<size_t>(cut) < d.digits.size() && d.digits[static_cast<size_t>(cut)] >= '5') {
            // The carry runs left through the nines. 9.99 to one decimal keeps "99", turns it into
            // "00" and gains a leading 1: "100", later split as 10 and 0.
            int i = static_cast<int>(scaled.size()) - 1;
            while (i >= 0 && scaled[static_cast<size_t>(i)] == '9') scaled[static_cast<size_t>(i--)] = '0';
            if (i >= 0)
                ++scaled[static_cast<size_t>(i)];
            else
                scaled.insert(scaled.begin(), '1');
        }
    }
    // Leaves at least one digit before the fraction, so the split below cannot run short: 0.05 to
    // two decimals is "5", padded to "005".
    if (scaled.size() < static_cast<size_t>(decimals) + 1) scaled.insert(0, static_cast<size_t>(decimals) + 1 - scaled.size(), '0');
    whole = scaled.substr(0, scaled.size() - static_cast<size_t>(decimals));
    fraction = scaled.substr(scaled.size() - static_cast<size_t>(decimals));
    // With nothing but zeros the search gives npos, and min turns that into erasing the whole
    // string.
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
}

// Expects bare digits; a sign in front would be counted as a digit, so callers add it afterwards.
// A comma goes in wherever the digits left are a multiple of three: 1234567 becomes 1,234,567.
std::string Group(const std::string& whole) {
    std::string out;
    int n = static_cast<int>(whole.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += whole[static_cast<size_t>(i)];
    }
    return out;
}

bool IsZero(const std::string& whole, const std::string& fraction) {
    return whole.find_first_not_of('0') == std::string::npos && fraction.find_first_not_of('0') == std::string::npos;
}

// minDigits puts back the zero that Round strips, so 0.5 shows as "0.5" and not ".5". The sign
// goes in last and does not count as a digit: -5 with three digits is "-005".
std::string Fixed(const Decimal& d, int decimals, bool grouped, int minDigits = 1) {
    std::string whole, fraction;
    Round(d, decimals, whole, fraction);
    if (static_cast<int>(whole.size()) < minDigits) whole.insert(0, static_cast<size_t>(minDigits) - whole.size(), '0');
    std::string text = grouped ? Group(whole) : whole;
    if (decimals > 0) text += "." + fraction;
    // A value that rounds to zero shows no sign.
    if (d.negative && !IsZero(whole, fraction)) text.insert(0, "-");
    return text;
}

// The shortest round-trip text, with the exponent form below 1E-04 and from 1E+15.
std::string Shortest(const Decimal& d) {
    // Zero has no digits, and the branches below need at least one.
    if (d.digits.empty()) return d.negative ? "-0" : "0";
    std::string text;
    int exponent = d.point - 1;
    if (exponent >= 15 || exponent < -4) {
        text = d.digits.substr(0, 1);
        if (d.digits.size() > 1) text += "." + d.digits.substr(1);
        char sign = exponent < 0 ? '-' : '+';
        std::string e = std::to_string(std::abs(exponent));
        // The exponent has two digits or more: 0.00001 gives "1E-05".
        if (e.size() < 2) e.insert(0, "0");
        text += std::string("E") + sign + e;
    } else if (d.point <= 0) {
        // 0.05 has point -1, which puts one zero between "0." and the 5.
        text = "0." + std::string(static_cast<size_t>(-d.point), '0') + d.digits;
    } else if (static_cast<int>(d.digits.size()) <= d.point) {
        // A whole number gets back the zeros ToDecimal removed: "12" with point 4 is 1200.
        text = d.digits + std::string(static_cast<size_t>(d.point) - d.digits.size(), '0');
    } else {
        text = d.digits.substr(0, static_cast<size_t>(d.point)) + "." + d.digits.substr(static_cast<size_t>(d.point));
    }
    return d.negative ? "-" + text : text;
}

// "0", "00", "#,##0", "0.0", "0.##": zeros are required digits, '#' optional ones, ',' asks for groups.
bool Custom(const Decimal& d, std::string_view format, std::string& out) {
    // Text before the first and after the last placeholder is copied as it stands, so "0.0 s" puts
    // " s" behind the number.
    size_t first = format.find_first_of("0#");
    size_t last = format.find_last_of("0#");
    if (first == std::string_view::npos) return false;
    std::string_view prefix = format.substr(0, first);
    std::string_view body = format.substr(first, last - first + 1);
    std::string_view suffix = format.substr(last + 1);
    size_t dot = body.find('.');
    std::string_view integer = body.substr(0, dot);
    std::string_view frac = dot == std::string_view::npos ? std::string_view{} : body.substr(dot + 1);
    // Between the outer placeholders only digits, commas and one point may stand; anything else
    // refuses the format.
    if (integer.find_first_not_of("0#,") != std::string_view::npos || frac.find_first_not_of("0#") != std::string_view::npos)
        return false;
    int minInteger = static_cast<int>(std::count(integer.begin(), integer.end(), '0'));
    int required = static_cast<int>(std::count(frac.begin(), frac.end(), '0'));
    int optional = static_cast<int>(frac.size()) - required;
    bool grouped = integer.find(',') != std::string_view::npos;
    std::string whole, fraction;
    // Rounds to all places the format allows, then drops trailing zeros down to the required
    // count: 1.5 under "0.##" goes from "50" to "5" and shows 1.5, while "0.00" keeps 1.50.
    Round(d, required + optional, whole, fraction);
    while (static_cast<int>(fraction.size()) > required && !fraction.empty() && fraction.back() == '0') fraction.pop_back();
    bool zero = IsZero(whole, fraction);
    // Without a '0' in the integer part nothing is padded, so 0.5 under "#.##" shows ".5".
    if (static_cast<int>(whole.size()) < minInteger) whole.insert(0, static_cast<size_t>(minInteger) - whole.size(), '0');
    std::string text = grouped ? Group(whole) : whole;
    if (!fraction.empty()) text += "." + fraction;
    if (d.negative && !zero) text.insert(0, "-");
    out = std::string(prefix) + text + std::string(suffix);
    return true;
}

// Standard formats: a letter and an optional precision.
bool Standard(const Decimal& d, bool integral, std::string_view format, std::string& out) {
    // format must not be empty; NumberText checks that first. Letters count in either case.
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    std::string_view digits = format.substr(1);
    // Two digits at most, so precision stays within 0 to 99 and words are refused.
    if (digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string_view::npos) return false;
    // -1 stands for no precision given, and the cases below choose their own default.
    int precision = digits.empty() ? -1 : std::atoi(std::string(digits).c_str());
    switch (letter) {
        case 'D':
            if (!integral) return false;
            // For D the precision is the least number of digits, not of decimals: 5 under "D2" is
            // "05".
            out = Fixed(d, 0, false, std::max(1, precision));
            return true;
        case 'F': out = Fixed(d, precision < 0 ? 2 : precision, false); return true;
        case 'N': out = Fixed(d, precision < 0 ? 2 : precision, true); return true;
        case 'G':
        case 'R':
            // Shortest cannot limit its digits, so "G3" is refused while "G" and "G0" pass.
            if (precision > 0) return false;
            out = Shortest(d);
            return true;
        default: return false;
    }
}

// A leading letter selects a standard format, anything else a custom one. Integers without a
// format go through Fixed, so even a large one never takes the exponent form. A refused format
// leaves the text empty.
template <class T>
std::string NumberText(T value, std::string_view format, bool integral, bool* ok) {
    Decimal d = ToDecimal(value);
    std::string out;
    bool good = true;
    if (format.empty())
        out = integral ? Fixed(d, 0, false) : Shortest(d);
    else if (std::isalpha(static_cast<unsigned char>(format[0])))
        good = Standard(d, integral, format, out);
    else
        good = Custom(d, format, out);
    if (ok != nullptr) *ok = good;
    return out;
}

std::string Align(std::string text, int alignment) {
    // Counted in code points, so Cyrillic pads like Latin.
    size_t length = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++length;
    size_t width = static_cast<size_t>(std::abs(alignment));
    // Text wider than the column is kept whole, never cut.
    if (length >= width) return text;
    std::string pad(width - length, ' ');
    // A negative alignment puts the text on the left, a positive one on the right.
    return alignment < 0 ? text + pad : pad + text;
}
}  // namespace

std::string FormatArg::ToString(std::string_view format, bool* ok) const {
    // Set up front because bools and strings ignore the format and return without touching ok.
    if (ok != nullptr) *ok = true;
    if (auto* v = std::get_if<int64_t>(&_value)) return NumberText(*v, format, true, ok);
    if (auto* v = std::get_if<float>(&_value)) return NumberText(*v, format, false, ok);
    if (auto* v = std::get_if<double>(&_value)) return NumberText(*v, format, false, ok);
    if (auto* v = std::get_if<bool>(&_value)) return *v ? "True" : "False";
    return std::get<std::string>(_value);
}

// On false, out may hold the part built so far. Items may name arguments in any order, repeat them
// or leave some unused.
bool StringFormat::TryFormat(std::string_view pattern, const std::vector<FormatArg>& args, std::string& out) {
    out.clear();
    size_t i = 0, n = pattern.size();
    while (i < n) {
        char c = pattern[i];
        if (c == '}') {
            if (i + 1 < n && pattern[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            // A single closing brace outside an item is malformed; only the doubled one is text.
            return false;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // The first closing brace ends the item, so a format cannot contain one.
        size_t close = pattern.find('}', i);
        if (close == std::string_view::npos) return false;
        std::string_view item = pattern.substr(i + 1, close - i - 1);
        size_t colon = item.find(':');
        std::string_view head = item.substr(0, colon);
        std::string_view format = colon == std::string_view::npos ? std::string_view{} : item.substr(colon + 1);
        if (format.find('{') != std::string_view::npos) return false;
        size_t comma = head.find(',');
        std::string_view index = head.substr(0, comma);
        while (!index.empty() && index.back() == ' ') index.remove_suffix(1);
        // Digits only, which rules out a sign, and at most six of them, which keeps atoi in range.
        if (index.empty() || index.find_first_not_of("0123456789") != std::string_view::npos || index.size() > 6)
            return false;
        size_t at = static_cast<size_t>(std::atoi(std::string(index).c_str()));
        if (at >= args.size()) return false;
        int alignment = 0;
        if (comma != std::string_view::npos) {
            std::string_view a = head.substr(comma + 1);
            while (!a.empty() && a.front() == ' ') a.remove_prefix(1);
            while (!a.empty() && a.back() == ' ') a.remove_suffix(1);
            std::string_view magnitude = !a.empty() && a.front() == '-' ? a.substr(1) : a;
            // Four digits bound the padding to 9999 columns.
            if (magnitude.empty() || magnitude.size() > 4 ||
                magnitude.find_first_not_of("0123456789") != std::string_view::npos)
                return false;
            alignment = std::atoi(std::string(a).c_str());
        }
        bool ok = true;
        // "{0,6:0.0}" with 1.25 gives "1.3" here, and Align puts three spaces before it.
        std::string text = args[at].ToString(format, &ok);
        if (!ok) return false;
        out += Align(std::move(text), alignment);
        i = close + 1;
    }
    return true;
}

std::string StringFormat::Format(std::string_view pattern, const std::vector<FormatArg>& args) {
    std::string out;
    if (TryFormat(pattern, args, out)) return out;
    Log::Warning("Bad format string, shown as it stands: \"" + std::string(pattern) + "\" with " +
                 std::to_string(args.size()) + " argument(s)");
    return std::string(pattern);
}

// The two overloads keep the argument's type: 0.1f gives 0.1, where the same value as a double
// would give 0.10000000149011612.
std::string StringFormat::Number(double value) { return FormatArg(value).ToString(); }
std::string StringFormat::Number(float value) { return FormatArg(value).ToString(); }
}  // namespace Engine
