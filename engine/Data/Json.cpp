/*
 * Supplies the non-template half of record reading and writing: error messages with a location,
 * asset references, number text and JSON parsing. A DataContext carries the path pushed by the
 * field codecs, so an error raised deep inside a record names the exact field. Text comes in
 * through ParseJson, which drives a builder holding a stack of open containers and hands over the
 * tree only once the whole text has parsed. Primitives skip JSON and go through PrimitiveText and
 * ParsePrimitive, which rest on the locale-free to_chars and from_chars.
 */
#include "engine/Data/Json.h"

#include <cxxabi.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <cstdlib>
#include <memory>

#include "engine/Data/Resources.h"
#include "engine/Data/ScriptableObject.h"
#include "engine/Data/TypeRegistry.h"
#include "engine/Core/GameObject.h"

namespace Engine {
// The location is taken at the moment of the call, so an error must be raised while the PathScope
// of the failing field is still alive; later the path would name its parent.
void DataContext::Error(std::string_view message) {
    std::string text = Location();
    if (!text.empty()) text += ": ";
    text += message;
    errors.push_back(std::move(text));
}

std::string DataContext::FieldPath() const {
    std::string path;
    // A name part carries index -1, so the sign tells the two kinds apart. The parts Items, 2,
    // Name give "Items[2].Name": an index follows directly, a name gets a dot unless it comes
    // first.
    for (const PathPart& part : _path) {
        if (part.index >= 0) {
            path += '[';
            path += std::to_string(part.index);
            path += ']';
        } else {
            if (!path.empty()) path += '.';
            path += part.name;
        }
    }
    return path;
}

std::string DataContext::Location() const {
    std::string text = file;
    auto add = [&text](std::string_view part) {
        if (!text.empty()) text += ", ";
        text += part;
    };
    if (!object.empty()) add("object '" + object + "'");
    std::string field = FieldPath();
    if (!field.empty()) add("field '" + field + "'");
    return text;
}

// A null target, an object that is no data asset and an asset without a resource path all become
// null, with no error recorded.
Json DataContext::WriteReference(const Object* target) {
    if (const auto* asset = dynamic_cast<const ScriptableObject*>(target))
        if (!asset->ResourcePath().empty()) return Json{{"asset", asset->ResourcePath()}};
    return nullptr;
}

// Resolves the reference before returning, so the slot's pointer into the field is used while the
// field is still in place. A failure to load leaves the slot uncalled and the field as it was.
void DataContext::ReadReference(const Json& value, ReferenceSlot slot) {
    // The size test makes the form exact: an "asset" object with a further member is not loaded
    // but falls through to the errors below.
    if (value.is_object() && value.size() == 1 && value.contains("asset") && value["asset"].is_string()) {
        std::string path = value["asset"].get<std::string>();
        ScriptableObject* asset = Resources::LoadObject(path, this);
        if (asset == nullptr) {
            Error("no asset '" + path + "'");
            return;
        }
        std::string problem = slot.assign(asset);
        if (!problem.empty()) Error("asset '" + path + "' is not a " + slot.expected);
        return;
    }
    if (value.is_object() && value.contains("ref")) {
        Error("references to scene objects belong in scene and template files");
        return;
    }
    Error("expected null, {\"asset\": \"Path\"} or {\"ref\": \"Path/To/Object\"}");
}

std::string TypeNameOf(const std::type_info& type) {
    if (const TypeInfo* info = TypeRegistry::Find(type)) return info->name;
    if (type == typeid(GameObject)) return "GameObject";
    if (type == typeid(Transform)) return "Transform";
    // The demangled name comes from malloc, hence free as the deleter. When demangling fails, the
    // raw name still gives the message something to show.
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

// Goes through text because plain widening exposes the float's rounding: 0.1f widens to
// 0.10000000149011612, while its shortest text "0.1" parses to the double 0.1, which narrows back
// to the same float.
double FloatToJsonNumber(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return value;
    double wide = 0;
    // to_chars writes no terminating zero, so the end pointer it returned must bound the read.
    auto parsed = std::from_chars(buffer, end, wide);
    // Reading the short text as a double and narrowing could, in principle, round to a neighbour.
    if (parsed.ec != std::errc() || static_cast<float>(wide) != value) return value;
    return wide;
}

Json FloatToJson(float value) {
    if (std::isnan(value)) return nullptr;
    if (std::isinf(value))
        return FloatToJsonNumber(value > 0 ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest());
    return FloatToJsonNumber(value);
}

namespace {
template <class T>
std::string ShortestText(T value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// The casts matter: isspace is undefined for a negative char, which a byte of non-ASCII text can
// be.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Succeeds only when the number uses up the trimmed text. For "12abc" it returns false although
// out already holds 12, so callers must test the result before using out. The plus sign is removed
// by hand because from_chars does not accept one.
template <class T>
bool ParseWhole(std::string_view text, T& out) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}
}  // namespace

std::string PrimitiveText(bool value) { return value ? "True" : "False"; }
std::string PrimitiveText(long long value) { return std::to_string(value); }
std::string PrimitiveText(unsigned long long value) { return std::to_string(value); }
std::string PrimitiveText(float value) { return ShortestText(value); }
std::string PrimitiveText(double value) { return ShortestText(value); }

bool ParsePrimitive(std::string_view text, bool& out) {
    text = Trim(text);
    if (EqualsIgnoringCase(text, "true")) {
        out = true;
        return true;
    }
    if (EqualsIgnoringCase(text, "false")) {
        out = false;
        return true;
    }
    return false;
}

// A number beyond 64 bits fails rather than wraps, and the unsigned form refuses "-1".
bool ParsePrimitive(std::string_view text, long long& out) { return ParseWhole(text, out); }
bool ParsePrimitive(std::string_view text, unsigned long long& out) { return ParseWhole(text, out); }

// "10,5" reads as 10.5, and "1,234" as 1.234, since a comma is never a thousands separator. Text
// with both marks, such as "1,234.5", is refused.
bool ParsePrimitive(std::string_view text, double& out) {
    std::string copy(Trim(text));
    // A decimal comma (written by a device in another culture) reads as a point; a second one is bad text.
    size_t comma = copy.find(',');
    if (comma != std::string::npos) {
        if (copy.find('.') != std::string::npos || copy.find(',', comma + 1) != std::string::npos) return false;
        copy[comma] = '.';
    }
    return ParseWhole(copy, out);
}

// An indent of -1 puts everything on one line; the false keeps non-ASCII characters as they are
// instead of escaping them.
std::string DumpJson(const Json& value, bool indented) {
    return value.dump(indented ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

namespace {
// Builds the document appending members in text order, one open container per level. The stock parser
// looks every key up before it inserts, which in an ordered object makes wide records quadratic; and an
// ordered object's members (a key that cannot be moved, beside the value) are copied deeply whenever its
// list grows, so members are gathered first and placed once, by move, when the object closes.
class AppendingBuilder : public nlohmann::json_sax<Json> {
public:
    explicit AppendingBuilder(Json& root) : _root(root) {}

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t& value) override { return Add(Json::binary(std::move(value))); }
    bool start_object(std::size_t) override { return Open(true); }
    // The key waits in its object's frame until the value is complete. A nested container opens a
    // frame of its own above, so its keys cannot overwrite this one.
    bool key(string_t& value) override {
        _frames.back().key = std::move(value);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& problem) override {
        error = problem.what();
        return false;
    }

    std::string error;

private:
    // One open container: members fill up when object is true, items when it is false.
    struct Frame {
        bool object = false;
        std::vector<std::pair<std::string, Json>> members;
        Json::array_t items;
        std::string key;
    };

    bool Open(bool object) {
        // Tested before the push, so 256 open containers are accepted and the 257th stops the
        // parse by returning false.
        if (_frames.size() >= MAX_JSON_DEPTH) {
            error = "nested deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels";
            return false;
        }
        _frames.emplace_back().object = object;
        return true;
    }
    bool Close() {
        // The frame has to leave the stack before Add runs; otherwise the finished container would
        // be added to itself instead of to its parent.
        Frame frame = std::move(_frames.back());
        _frames.pop_back();
        if (!frame.object) {
            Json value = Json::array();
            value.get_ref<Json::array_t&>() = std::move(frame.items);
            return Add(std::move(value));
        }
        Json value = Json::object();
        // Writing to the underlying vector bypasses the ordered map's key lookup, so a key
        // repeated in the text stays as two members.
        auto& members = static_cast<Json::object_t::Container&>(value.get_ref<Json::object_t&>());
        members.reserve(frame.members.size());
        for (auto& [key, member] : frame.members) members.emplace_back(std::move(key), std::move(member));
        return Add(std::move(value));
    }
    bool Add(Json value) {
        // With no container open the value is the document itself: either a lone scalar or the
        // outermost container, just closed.
        if (_frames.empty()) {
            _root = std::move(value);
        } else if (Frame& top = _frames.back(); top.object) {
            top.members.emplace_back(std::move(top.key), std::move(value));
        } else {
            top.items.push_back(std::move(value));
        }
        return true;
    }

    Json& _root;
    std::vector<Frame> _frames;
};
}  // namespace

bool ParseJson(std::string_view text, Json& out, std::string* error) {
    // Parsing into a local keeps out untouched when the text turns out bad halfway.
    Json parsed;
    AppendingBuilder builder(parsed);
    if (!Json::sax_parse(text.begin(), text.end(), &builder)) {
        if (error != nullptr) *error = builder.error.empty() ? "not JSON" : builder.error;
        return false;
    }
    out = std::move(parsed);
    return true;
}
}  // namespace Engine
