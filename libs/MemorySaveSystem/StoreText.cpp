/*
 * Reads the save text with a single forward cursor that checks the JSON and collects the store's
 * entries in the same pass, building no tree. StoreText::Parse drives Reader: Object and Array
 * call back for each member or item, and the callback must consume exactly one value, by reading
 * it or with Skip. Two kinds of fault travel separately: broken JSON returns false through every
 * level and ends the parse, while an entry's own fault goes into problems and reading continues
 * with the next entry.
 */
#include "libs/MemorySaveSystem/StoreText.h"

#include <cstdint>

#include "engine/Data/Json.h"

namespace MemorySaveSystem {
// The lead byte's high bits give the length and each later byte carries six bits: U+20AC becomes
// E2 82 AC. The value is not checked, so the caller keeps out surrogates and anything above
// U+10FFFF, as Escape does.
void AppendUtf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

namespace {
// Length of the UTF-8 sequence at text[i], or 0 when it is not well formed (overlong forms, surrogates
// and code points past U+10FFFF included).
size_t Utf8Length(std::string_view text, size_t i) {
    // Past the end this gives 0, which is no continuation byte, so a sequence cut off by the end
    // of the text counts as malformed.
    auto at = [&](size_t k) { return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u; };
    unsigned c = at(i);
    if (c < 0x80) return 1;
    auto tail = [&](size_t k) { return (at(k) & 0xC0) == 0x80; };
    // C0 and C1 could only start overlong forms and 80 to BF are continuation bytes, so as lead
    // bytes they fall through to the final 0.
    if (c >= 0xC2 && c <= 0xDF) return tail(i + 1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        unsigned c1 = at(i + 1);
        // E0 followed by less than A0 is overlong; ED followed by more than 9F is a surrogate, as
        // ED A0 80 is for U+D800.
        if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 > 0x9F)) return 0;
        return tail(i + 1) && tail(i + 2) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        unsigned c1 = at(i + 1);
        // The highest code point is F4 8F BF BF, so a larger second byte is out of range.
        if ((c == 0xF0 && c1 < 0x90) || (c == 0xF4 && c1 > 0x8F)) return 0;
        return tail(i + 1) && tail(i + 2) && tail(i + 3) ? 4 : 0;
    }
    return 0;
}

// A cursor over text it does not own: the text must outlive it. After a failure the cursor may
// stand past the end, so the caller must stop reading and only ask for Error.
class Reader {
public:
    explicit Reader(std::string_view text) : _text(text) {}

    // Returns false so callers can fail in one statement. Only the first message is kept, the one
    // nearest the cause.
    bool Fail(std::string message) {
        if (_error.empty()) _error = message + " at byte " + std::to_string(_at);
        return false;
    }
    const std::string& Error() const { return _error; }

    void SkipSpace() {
        while (_at < _text.size() &&
               (_text[_at] == ' ' || _text[_at] == '\t' || _text[_at] == '\n' || _text[_at] == '\r'))
            ++_at;
    }
    bool AtEnd() {
        SkipSpace();
        return _at == _text.size();
    }
    // Skips white space but does not consume the character. The end reads as '\0', which matches
    // no token, so callers need no end test of their own.
    char Peek() {
        SkipSpace();
        return _at < _text.size() ? _text[_at] : '\0';
    }
    bool Expect(char c) {
        if (Peek() != c) return Fail(std::string("expected '") + c + "'");
        ++_at;
        return true;
    }

    // A JSON string; *valid is false when it holds bytes that are not UTF-8 or an unpaired surrogate,
    // which costs the entry, not the file.
    bool String(std::string& out, bool* valid) {
        out.clear();
        *valid = true;
        if (!Expect('"')) return false;
        for (;;) {
            // Plain ASCII is copied in runs; quotes, backslashes, control bytes and non-ASCII
            // bytes end a run and are handled below.
            size_t run = _at;
            while (_at < _text.size()) {
                auto c = static_cast<unsigned char>(_text[_at]);
                if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
                ++_at;
            }
            out.append(_text.data() + run, _at - run);
            if (_at >= _text.size()) return Fail("unterminated string");
            auto c = static_cast<unsigned char>(_text[_at]);
            if (c == '"') {
                ++_at;
                return true;
            }
            if (c < 0x20) return Fail("control character in a string");
            if (c >= 0x80) {
                size_t length = Utf8Length(_text, _at);
                if (length == 0) {
                    *valid = false;
                    // Drops one byte and reads on to the closing quote, so the entries after this
                    // one can still be read.
                    ++_at;
                } else {
                    out.append(_text.data() + _at, length);
                    _at += length;
                }
                continue;
            }
            if (!Escape(out, valid)) return false;
        }
    }

    // Any JSON value, checked and dropped.
    bool Skip(size_t depth) {
        // Each nesting level is a recursive call, so this limit bounds the stack.
        if (depth > Engine::MAX_JSON_DEPTH) return Fail("nested too deep");
        char c = Peek();
        if (c == '"') {
            std::string ignored;
            bool valid = true;
            return String(ignored, &valid);
        }
        if (c == '{' || c == '[') {
            char close = c == '{' ? '}' : ']';
            ++_at;
            // Empty containers end here, so the loop can demand a value after each comma: [1,]
            // fails at the bracket.
            if (Peek() == close) {
                ++_at;
                return true;
            }
            for (;;) {
                if (c == '{') {
                    std::string ignored;
                    bool valid = true;
                    if (!String(ignored, &valid) || !Expect(':')) return false;
                }
                if (!Skip(depth + 1)) return false;
                char next = Peek();
                ++_at;
                if (next == close) return true;
                if (next != ',') return Fail(std::string("expected ',' or '") + close + "'");
            }
        }
        return Scalar();
    }

    // Iterates the members of an object: member(key, keyValid) reads the value.
    template <class Member>
    bool Object(Member member) {
        if (!Expect('{')) return false;
        if (Peek() == '}') {
            ++_at;
            return true;
        }
        for (;;) {
            std::string key;
            bool valid = true;
            if (!String(key, &valid) || !Expect(':')) return false;
            if (!member(key, valid)) return false;
            char next = Peek();
            ++_at;
            if (next == '}') return true;
            if (next != ',') return Fail("expected ',' or '}'");
        }
    }

    // Calls item with 0, 1, 2 and so on; Parse uses the index to name an entry in problems.
    template <class Item>
    bool Array(Item item) {
        if (!Expect('[')) return false;
        if (Peek() == ']') {
            ++_at;
            return true;
        }
        for (size_t index = 0;; ++index) {
            if (!item(index)) return false;
            char next = Peek();
            ++_at;
            if (next == ']') return true;
            if (next != ',') return Fail("expected ',' or ']'");
        }
    }

private:
    // Takes exactly four digits, highest first, in either case: 00e9 gives 0xE9.
    bool Hex4(uint32_t& out) {
        out = 0;
        for (int i = 0; i < 4; ++i, ++_at) {
            if (_at >= _text.size()) return Fail("unterminated escape");
            char h = _text[_at];
            out <<= 4;
            if (h >= '0' && h <= '9')
                out |= static_cast<uint32_t>(h - '0');
            else if (h >= 'a' && h <= 'f')
                out |= static_cast<uint32_t>(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F')
                out |= static_cast<uint32_t>(h - 'A' + 10);
            else
                return Fail("bad \\u escape");
        }
        return true;
    }

    // Entered with the cursor on the backslash. False means broken JSON; an unpaired surrogate
    // only clears *valid and appends nothing.
    bool Escape(std::string& out, bool* valid) {
        ++_at;
        if (_at >= _text.size()) return Fail("unterminated escape");
        char e = _text[_at++];
        switch (e) {
            case '"':
                out += '"';
                return true;
            case '\\':
                out += '\\';
                return true;
            case '/':
                out += '/';
                return true;
            case 'b':
                out += '\b';
                return true;
            case 'f':
                out += '\f';
                return true;
            case 'n':
                out += '\n';
                return true;
            case 'r':
                out += '\r';
                return true;
            case 't':
                out += '\t';
                return true;
            case 'u':
                break;
            default:
                return Fail("bad escape");
        }
        uint32_t code = 0;
        if (!Hex4(code)) return false;
        if (code >= 0xD800 && code < 0xDC00) {
            uint32_t low = 0;
            // Without a second escape low stays 0 and fails the range test below. D83D followed by
            // an escaped 0041 consumes both and appends neither.
            if (_at + 1 < _text.size() && _text[_at] == '\\' && _text[_at + 1] == 'u') {
                _at += 2;
                if (!Hex4(low)) return false;
            }
            if (low < 0xDC00 || low >= 0xE000) {
                *valid = false;
                return true;
            }
            // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        } else if (code >= 0xDC00 && code < 0xE000) {
            *valid = false;
            return true;
        }
        AppendUtf8(out, code);
        return true;
    }

    // Checks the form only and computes no value; white space must already be skipped. What
    // follows is left to the caller: in a list, truex passes here as true and then fails on the x.
    bool Scalar() {
        for (std::string_view word : {"true", "false", "null"})
            if (_text.substr(_at, word.size()) == word) {
                _at += word.size();
                return true;
            }
        size_t start = _at;
        auto digits = [&] {
            size_t from = _at;
            while (_at < _text.size() && _text[_at] >= '0' && _text[_at] <= '9') ++_at;
            return _at > from;
        };
        if (_at < _text.size() && _text[_at] == '-') ++_at;
        // A leading zero stands alone: in a list, 012 stops after the 0 and the caller finds 1
        // where a separator belongs.
        if (_at < _text.size() && _text[_at] == '0')
            ++_at;
        else if (!digits())
            return Fail("expected a value");
        if (_at < _text.size() && _text[_at] == '.') {
            ++_at;
            if (!digits()) return Fail("bad number");
        }
        if (_at < _text.size() && (_text[_at] == 'e' || _text[_at] == 'E')) {
            ++_at;
            if (_at < _text.size() && (_text[_at] == '+' || _text[_at] == '-')) ++_at;
            if (!digits()) return Fail("bad number");
        }
        return _at > start;
    }

    std::string_view _text;
    size_t _at = 0;
    std::string _error;
};
}  // namespace

// A valid sequence has length 1 or more, so the loop always advances. Empty text is valid.
bool IsValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        size_t length = Utf8Length(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

// Both lists are reset first, so one object can parse repeatedly. On failure entries ends up
// empty, while problems keeps what was noted before the fault.
bool StoreText::Parse(std::string_view text, std::string* error) {
    entries.clear();
    problems.clear();
    Reader reader(text);
    int lists = 0;
    auto fail = [&](const std::string& reason) {
        if (error != nullptr) *error = reason;
        entries.clear();
        return false;
    };
    auto entry = [&](size_t index) {
        std::string where = "_values[" + std::to_string(index) + "]";
        if (reader.Peek() != '{') {
            problems.push_back(where + " is not an object");
            // Depth counts from the top object at 0: the _values array is 1, an entry 2, a
            // member's value 3.
            return reader.Skip(2);
        }
        std::string key, value, problem;
        bool hasKey = false;
        bool ok = reader.Object([&](const std::string& name, bool nameValid) {
            // Invalid bytes are dropped from a name, so a damaged one could read as "Key";
            // nameValid keeps it from matching.
            if (nameValid && (name == "Key" || name == "Value")) {
                if (reader.Peek() == 'n') return reader.Skip(3);  // null: an empty text, as before
                if (reader.Peek() != '"') {
                    problem = where + "." + name + " is not a string";
                    return reader.Skip(3);
                }
                bool valid = true;
                if (!reader.String(name == "Key" ? key : value, &valid)) return false;
                if (!valid) problem = where + "." + name + " is not UTF-8";
                // Tracked apart from the text, so an empty string still counts as a key.
                if (name == "Key") hasKey = true;
                return true;
            }
            return reader.Skip(3);
        });
        if (!ok) return false;
        if (problem.empty() && !hasKey) problem = where + " has no Key";
        if (!problem.empty())
            problems.push_back(problem);
        else
            entries.emplace_back(std::move(key), std::move(value));
        return true;
    };
    if (reader.Peek() != '{') {
        // Reading the value first lets broken JSON report its own fault and position; only a
        // well-formed value gets the message below.
        if (!reader.Skip(0)) return fail(reader.Error());
        return fail("the top level is not an object");
    }
    bool ok = reader.Object([&](const std::string& name, bool) {
        if (name != "_values") return reader.Skip(1);
        // Counting the lists lets Parse refuse both a repeated _values here and a missing one at
        // the end.
        if (++lists > 1) {
            reader.Fail("a second _values");
            return false;
        }
        if (reader.Peek() != '[') {
            reader.Fail("_values is not an array");
            return false;
        }
        return reader.Array(entry);
    });
    if (!ok) return fail(reader.Error());
    // Trailing white space is accepted; anything else after the closing brace fails the whole
    // text.
    if (!reader.AtEnd()) return fail("text after the store object");
    if (lists == 0) return fail("no _values");
    return true;
}
}  // namespace MemorySaveSystem
