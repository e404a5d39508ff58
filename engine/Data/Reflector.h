#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/Core/EditorEvent.h"
#include "engine/Core/Object.h"
#include "engine/Core/Ref.h"

// Reflection: a serialized type names its fields once and every data path (save records, data assets,
// scene and template files, Instantiate) walks that one list.
//
//   struct Progress {                                    // a record
//       int Score = 0;
//       std::vector<std::string> Items;
//       template <class V> void Reflect(V& v) { v("Score", Score); v("Items", Items); }
//   };
//   class Mover : public Engine::Component {             // a component or data asset
//       void Reflect(Engine::Reflector& r) override { Base::Reflect(r); r("_speed", _speed); }
//   };
//
// Both forms receive an Engine::Reflector, whose call operator accepts any supported field type (see
// JsonCodec below), so the template form and the virtual form are the same field list.
namespace Engine {
using Json = nlohmann::ordered_json;

class DataContext;

// How one field type reads and writes JSON; one static table per type.
struct FieldOps {
    void (*write)(const void* field, Json& out, DataContext& context);
    void (*read)(const Json& in, void* field, DataContext& context);
};

template <class T>
struct JsonCodec;

template <class T>
inline constexpr FieldOps FieldOpsOf{
    [](const void* field, Json& out, DataContext& context) {
        JsonCodec<T>::Write(*static_cast<const T*>(field), out, context);
    },
    [](const Json& in, void* field, DataContext& context) { JsonCodec<T>::Read(in, *static_cast<T*>(field), context); },
};

// A borrowed, type-erased field: valid for the Reflect call that produced it.
struct FieldRef {
    void* field = nullptr;
    const FieldOps* ops = nullptr;
};

// The visitor every Reflect receives. Subclasses see each field as (name, FieldRef) in declaration order.
class Reflector {
public:
    template <class T>
    Reflector& operator()(std::string_view name, T& field) {
        Visit(name, FieldRef{static_cast<void*>(&field), &FieldOpsOf<std::remove_cv_t<T>>});
        return *this;
    }
    virtual void Visit(std::string_view name, FieldRef field) = 0;

protected:
    ~Reflector() = default;
};

// A type whose fields can be reflected: a record's template Reflect or an Object's virtual one.
template <class T>
concept Reflectable = requires(T& value, Reflector& reflector) { value.Reflect(reflector); };

// A reference read from data, resolved now or later (scene references resolve once every object of the
// file exists). Assign returns an error text when the object found does not fit the field, else empty.
struct ReferenceSlot {
    std::function<std::string(Object*)> assign;
    std::string expected;
};

// State of one read or write: the file and object for messages, the JSON path of the current field, the
// errors found so far, and how references are written and resolved. Records use the base behaviour:
// references to data assets by resource path, no references to scene objects.
class DataContext {
public:
    DataContext() = default;
    explicit DataContext(std::string file, bool strict = false) : file(std::move(file)), strict(strict) {}
    virtual ~DataContext() = default;
    DataContext(const DataContext&) = delete;
    DataContext& operator=(const DataContext&) = delete;

    std::string file;
    // The scene object being read ("Canvas/Panel"), empty outside scene and template files.
    std::string object;
    // Unknown members are errors (data files); records ignore them.
    bool strict = false;
    std::vector<std::string> errors;

    // Records an error as "<file>: object '<object>', field '<path>': <message>" (parts left out when empty).
    void Error(std::string_view message);
    std::string FieldPath() const;
    std::string Location() const;
    bool Ok() const { return errors.empty(); }

    void Push(std::string_view name) { _path.push_back({name, -1}); }
    void Push(size_t index) { _path.push_back({{}, static_cast<long>(index)}); }
    void Pop() { _path.pop_back(); }

    virtual Json WriteReference(const Object* target);
    virtual void ReadReference(const Json& value, ReferenceSlot slot);

private:
    struct PathPart {
        std::string_view name;
        long index;
    };
    std::vector<PathPart> _path;
};

// Keeps a path part for one scope.
class PathScope {
public:
    template <class K>
    PathScope(DataContext& context, K key) : _context(context) {
        context.Push(key);
    }
    ~PathScope() { _context.Pop(); }
    PathScope(const PathScope&) = delete;
    PathScope& operator=(const PathScope&) = delete;

private:
    DataContext& _context;
};

// A method that editor events may call, with no argument or one argument (a constant from data, or the
// event's own argument when the types match).
struct MethodInfo {
    std::string name;
    int arity = 0;
    std::type_index argument = typeid(void);
    std::function<void(Object*, const void*)> call;
    // Reads a constant argument; the result owns the value.
    std::function<std::shared_ptr<const void>(const Json&, DataContext&)> parse;
    // Writes a constant argument back, for copies.
    std::function<Json(const void*, DataContext&)> write;
};

// The registered name of the type, else its C++ name; for messages.
std::string TypeNameOf(const std::type_info& type);
// The double whose shortest text is the float's shortest text, so 0.1f is written "0.1" and reads back exact.
double FloatToJsonNumber(float value);
// The float as JSON can carry it: its shortest number, the largest float of its sign for an infinity, null
// for NaN.
Json FloatToJson(float value);

// Writes every reflected field of value into an object, in declaration order.
template <Reflectable T>
void WriteFields(const T& value, Json& out, DataContext& context);
// Reads the members present; missing ones keep their values. In strict mode a member that is no field
// (and not one of the reserved keys) is an error.
template <Reflectable T>
void ReadFields(const Json& in, T& value, DataContext& context, std::initializer_list<std::string_view> reserved = {});

namespace detail {
class FieldWriter final : public Reflector {
public:
    FieldWriter(Json& out, DataContext& context) : _out(out), _context(context) {
        if (!_out.is_object()) _out = Json::object();
    }
    void Visit(std::string_view name, FieldRef field) override {
        // Appended directly: the fields are unique, and a lookup per field would make wide records quadratic.
        auto& members = static_cast<Json::object_t::Container&>(_out.get_ref<Json::object_t&>());
        members.emplace_back(std::string(name), Json());
        PathScope scope(_context, name);
        field.ops->write(field.field, members.back().second, _context);
    }

private:
    Json& _out;
    DataContext& _context;
};

class FieldReader final : public Reflector {
public:
    FieldReader(const Json::object_t& in, DataContext& context)
        : _in(static_cast<const Json::object_t::Container&>(in)), _context(context) {}
    void Visit(std::string_view name, FieldRef field) override {
        const Json* value = Find(name);
        if (_context.strict) _known.push_back(name);
        if (value == nullptr) return;
        PathScope scope(_context, name);
        field.ops->read(*value, field.field, _context);
    }
    void CheckUnknown(std::initializer_list<std::string_view> reserved) {
        for (const auto& [key, value] : _in) {
            bool known = false;
            for (std::string_view name : _known) known = known || name == key;
            for (std::string_view name : reserved) known = known || name == key;
            if (!known) {
                PathScope scope(_context, std::string_view(key));
                _context.Error("unknown field");
            }
        }
    }

private:
    // Members usually come in field order, so the next one is tried first.
    const Json* Find(std::string_view name) {
        if (_hint < _in.size() && _in[_hint].first == name) return &_in[_hint++].second;
        for (size_t i = 0; i < _in.size(); ++i)
            if (_in[i].first == name) {
                _hint = i + 1;
                return &_in[i].second;
            }
        return nullptr;
    }

    const Json::object_t::Container& _in;
    DataContext& _context;
    size_t _hint = 0;
    std::vector<std::string_view> _known;
};

template <class T>
bool ReadInteger(const Json& in, T& out, DataContext& context) {
    if (in.is_number_integer()) {
        if (in.is_number_unsigned()) {
            auto v = in.get<uint64_t>();
            if (v <= static_cast<uint64_t>(std::numeric_limits<T>::max())) {
                out = static_cast<T>(v);
                return true;
            }
        } else {
            auto v = in.get<int64_t>();
            if (std::in_range<T>(v)) {
                out = static_cast<T>(v);
                return true;
            }
        }
        context.Error("integer out of range");
        return false;
    }
    if (in.is_number_float()) {
        double v = in.get<double>();
        // Tested in double before any cast: a cast of a value the integer cannot hold is undefined.
        if (v == std::trunc(v) && v >= static_cast<double>(std::numeric_limits<T>::min()) &&
            v <= static_cast<double>(std::numeric_limits<T>::max()) && std::abs(v) < 0x1p63) {
            out = static_cast<T>(static_cast<int64_t>(v));
            return true;
        }
        if (v == std::trunc(v)) {
            context.Error("integer out of range");
            return false;
        }
    }
    context.Error("expected an integer");
    return false;
}

// The nearest float to a JSON number: beyond the float range that is the largest float of its sign.
inline float NarrowToFloat(double value) {
    constexpr double max = std::numeric_limits<float>::max();
    if (value > max) return std::numeric_limits<float>::max();
    if (value < -max) return std::numeric_limits<float>::lowest();
    return static_cast<float>(value);
}

template <class T>
void ReadSequence(const Json& in, T& out, DataContext& context) {
    if (in.is_null()) {
        out.clear();
        return;
    }
    if (!in.is_array()) {
        context.Error("expected an array");
        return;
    }
    // Items are read in place: a reference or event link inside one resolves later, into the item itself.
    out.clear();
    out.resize(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        PathScope scope(context, i);
        JsonCodec<typename T::value_type>::Read(in[i], out[i], context);
    }
}

template <class V>
void ReadFloats(const Json& in, V& out, int count, DataContext& context) {
    if (!in.is_array() || static_cast<int>(in.size()) != count) {
        context.Error("expected an array of " + std::to_string(count) + " numbers");
        return;
    }
    for (int i = 0; i < count; ++i) {
        if (!in[i].is_number()) {
            context.Error("expected an array of " + std::to_string(count) + " numbers");
            return;
        }
        out[i] = NarrowToFloat(in[i].get<double>());
    }
}

// Finds the method registered by name for the target's type (see TypeRegistry); null when none.
const MethodInfo* FindMethod(const Object& target, std::string_view name);
}  // namespace detail

template <>
struct JsonCodec<bool> {
    static void Write(bool value, Json& out, DataContext&) { out = value; }
    static void Read(const Json& in, bool& out, DataContext& context) {
        if (in.is_boolean())
            out = in.get<bool>();
        else if (!in.is_null())
            context.Error("expected true or false");
    }
};

template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct JsonCodec<T> {
    static void Write(T value, Json& out, DataContext&) { out = value; }
    static void Read(const Json& in, T& out, DataContext& context) {
        if (!in.is_null()) detail::ReadInteger(in, out, context);
    }
};

// JSON has no NaN or infinities: NaN is written as null, an infinity as the largest value of its sign.
// A null reads as the field's default (numbers, booleans and enumerations alike).
template <>
struct JsonCodec<float> {
    static void Write(float value, Json& out, DataContext&) { out = FloatToJson(value); }
    static void Read(const Json& in, float& out, DataContext& context) {
        if (in.is_number())
            out = detail::NarrowToFloat(in.get<double>());
        else if (!in.is_null())
            context.Error("expected a number");
    }
};

template <>
struct JsonCodec<double> {
    static void Write(double value, Json& out, DataContext&) {
        if (std::isnan(value))
            out = nullptr;
        else if (std::isinf(value))
            out = value > 0 ? std::numeric_limits<double>::max() : std::numeric_limits<double>::lowest();
        else
            out = value;
    }
    static void Read(const Json& in, double& out, DataContext& context) {
        if (in.is_number())
            out = in.get<double>();
        else if (!in.is_null())
            context.Error("expected a number");
    }
};

template <>
struct JsonCodec<std::string> {
    static void Write(const std::string& value, Json& out, DataContext&) { out = value; }
    static void Read(const Json& in, std::string& out, DataContext& context) {
        if (in.is_string())
            out = in.get<std::string>();
        else if (in.is_null())
            out.clear();
        else
            context.Error("expected a string");
    }
};

// Enumerations are their integer values.
template <class T>
    requires std::is_enum_v<T>
struct JsonCodec<T> {
    using Underlying = std::underlying_type_t<T>;
    static void Write(T value, Json& out, DataContext&) { out = static_cast<Underlying>(value); }
    static void Read(const Json& in, T& out, DataContext& context) {
        Underlying raw{};
        if (!in.is_null() && detail::ReadInteger(in, raw, context)) out = static_cast<T>(raw);
    }
};

// Nested records are objects; a null reads as the defaults.
template <class T>
    requires(Reflectable<T> && !std::is_base_of_v<Object, T>)
struct JsonCodec<T> {
    static void Write(const T& value, Json& out, DataContext& context) { WriteFields(value, out, context); }
    static void Read(const Json& in, T& out, DataContext& context) {
        if (in.is_null()) return;
        ReadFields(in, out, context);
    }
};

template <class T>
struct JsonCodec<std::vector<T>> {
    static void Write(const std::vector<T>& value, Json& out, DataContext& context) {
        out = Json::array();
        auto& items = out.get_ref<Json::array_t&>();
        items.reserve(value.size());
        for (size_t i = 0; i < value.size(); ++i) {
            PathScope scope(context, i);
            JsonCodec<T>::Write(value[i], items.emplace_back(), context);
        }
    }
    static void Read(const Json& in, std::vector<T>& out, DataContext& context) {
        if constexpr (std::is_same_v<T, bool>) {
            out.clear();
            if (in.is_null()) return;
            if (!in.is_array()) return context.Error("expected an array");
            for (size_t i = 0; i < in.size(); ++i) {
                bool item = false;
                PathScope scope(context, i);
                JsonCodec<bool>::Read(in[i], item, context);
                out.push_back(item);
            }
        } else {
            detail::ReadSequence(in, out, context);
        }
    }
};

// String-keyed maps are objects, one member per key; a null reads as empty.
template <class T, class Compare>
struct JsonCodec<std::map<std::string, T, Compare>> {
    static void Write(const std::map<std::string, T, Compare>& value, Json& out, DataContext& context) {
        out = Json::object();
        for (const auto& [key, item] : value) {
            PathScope scope(context, std::string_view(key));
            JsonCodec<T>::Write(item, out[key], context);
        }
    }
    static void Read(const Json& in, std::map<std::string, T, Compare>& out, DataContext& context) {
        out.clear();
        if (in.is_null()) return;
        if (!in.is_object()) return context.Error("expected an object of named values");
        for (const auto& [key, item] : in.items()) {
            PathScope scope(context, std::string_view(key));
            T value{};
            JsonCodec<T>::Read(item, value, context);
            out.emplace(key, std::move(value));
        }
    }
};

// Fixed arrays read as many items as the text has, up to their size; the rest keep their values.
template <class T, size_t N>
struct JsonCodec<std::array<T, N>> {
    static void Write(const std::array<T, N>& value, Json& out, DataContext& context) {
        out = Json::array();
        for (size_t i = 0; i < N; ++i) {
            PathScope scope(context, i);
            JsonCodec<T>::Write(value[i], out.emplace_back(), context);
        }
    }
    static void Read(const Json& in, std::array<T, N>& out, DataContext& context) {
        if (in.is_null()) return;
        if (!in.is_array()) return context.Error("expected an array");
        if (in.size() > N) context.Error("more than " + std::to_string(N) + " items");
        for (size_t i = 0; i < N && i < in.size(); ++i) {
            PathScope scope(context, i);
            JsonCodec<T>::Read(in[i], out[i], context);
        }
    }
};

// An absent optional is written with default members and reads back present.
template <class T>
struct JsonCodec<std::optional<T>> {
    static void Write(const std::optional<T>& value, Json& out, DataContext& context) {
        JsonCodec<T>::Write(value ? *value : T{}, out, context);
    }
    static void Read(const Json& in, std::optional<T>& out, DataContext& context) {
        if (!out) out.emplace();
        JsonCodec<T>::Read(in, *out, context);
    }
};

template <glm::length_t L>
struct JsonCodec<glm::vec<L, float, glm::defaultp>> {
    using V = glm::vec<L, float, glm::defaultp>;
    static void Write(const V& value, Json& out, DataContext&) {
        out = Json::array();
        for (glm::length_t i = 0; i < L; ++i) out.push_back(FloatToJson(value[i]));
    }
    static void Read(const Json& in, V& out, DataContext& context) { detail::ReadFloats(in, out, L, context); }
};

// Quaternions as [x, y, z, w].
template <>
struct JsonCodec<glm::quat> {
    static void Write(const glm::quat& value, Json& out, DataContext&) {
        out = Json::array({FloatToJson(value.x), FloatToJson(value.y), FloatToJson(value.z), FloatToJson(value.w)});
    }
    static void Read(const Json& in, glm::quat& out, DataContext& context) {
        glm::vec4 v(out.x, out.y, out.z, out.w);
        detail::ReadFloats(in, v, 4, context);
        out = glm::quat(v.w, v.x, v.y, v.z);
    }
};

// References: {"ref": "Path/To/Object", "component": "Type"} to scene objects, {"asset": "Path"} to data
// assets, null for none. The context decides how they resolve.
template <class T>
struct JsonCodec<Ref<T>> {
    static void Write(const Ref<T>& value, Json& out, DataContext& context) {
        out = context.WriteReference(AsObject(value.Get()));
    }
    static void Read(const Json& in, Ref<T>& out, DataContext& context) {
        if (in.is_null()) {
            out = nullptr;
            return;
        }
        Ref<T>* field = &out;
        context.ReadReference(in, ReferenceSlot{[field](Object* object) -> std::string {
                                                    T* typed = dynamic_cast<T*>(object);
                                                    if (object != nullptr && typed == nullptr) return "wrong type";
                                                    *field = Ref<T>(typed);
                                                    return {};
                                                },
                                                TypeNameOf(typeid(T))});
    }
};

// Editor-event links: [{"target": {"ref": ...}, "method": "Name", "argument": value}], bound to the
// registered method when the target resolves. A method with one argument and no "argument" receives the
// event's own argument, which must be of the same type.
template <class... Args>
struct JsonCodec<EditorEvent<Args...>> {
    using E = EditorEvent<Args...>;
    static void Write(const E& value, Json& out, DataContext& context) {
        out = Json::array();
        for (const auto& call : value.PersistentCalls()) {
            Json entry = Json::object();
            entry["target"] = context.WriteReference(call.target.Get());
            entry["method"] = call.method;
            if (!call.argument.empty()) entry["argument"] = Json::parse(call.argument, nullptr, false);
            out.push_back(std::move(entry));
        }
    }
    static void Read(const Json& in, E& out, DataContext& context) {
        if (in.is_null()) return;
        if (!in.is_array()) return context.Error("expected an array of calls");
        out.ClearPersistentCalls();
        for (size_t i = 0; i < in.size(); ++i) {
            PathScope scope(context, i);
            const Json& entry = in[i];
            if (!entry.is_object() || !entry.contains("method") || !entry["method"].is_string() ||
                !entry.contains("target")) {
                context.Error("expected {\"target\": ..., \"method\": \"Name\"}");
                continue;
            }
            for (const auto& [key, v] : entry.items())
                if (key != "target" && key != "method" && key != "argument") {
                    PathScope keyScope(context, std::string_view(key));
                    context.Error("unknown field");
                }
            if (entry["target"].is_null()) {
                context.Error("the call has no target");
                continue;
            }
            std::string method = entry["method"].get<std::string>();
            std::optional<Json> argument;
            if (entry.contains("argument")) argument = entry["argument"];
            E* event = &out;
            // Bound when the target resolves, which may be after this read (and its context) ended.
            context.ReadReference(entry["target"],
                                  ReferenceSlot{[event, method, argument](Object* target) -> std::string {
                                                    return Bind(*event, target, method, argument);
                                                },
                                                "Object"});
        }
    }

private:
    static std::string Bind(E& event, Object* target, const std::string& name, const std::optional<Json>& argument) {
        if (target == nullptr) return "the call has no target";
        const MethodInfo* method = detail::FindMethod(*target, name);
        if (method == nullptr) return "unknown method '" + name + "'";
        PersistentCall<Args...> call;
        call.target = Ref<Object>(target);
        call.method = name;
        auto invoke = method->call;
        Ref<Object> ref(target);
        if (argument) {
            if (method->arity != 1) return "method '" + name + "' takes no argument";
            DataContext context;
            std::shared_ptr<const void> value = method->parse(*argument, context);
            if (!value)
                return "bad argument for method '" + name + "'" +
                       (context.errors.empty() ? std::string() : ": " + context.errors.front());
            call.argument = argument->dump();
            call.invoke = [ref, invoke, value](Args...) { invoke(ref.Get(), value.get()); };
        } else if (method->arity == 0) {
            call.invoke = [ref, invoke](Args...) { invoke(ref.Get(), nullptr); };
        } else {
            if constexpr (sizeof...(Args) == 1) {
                using First = std::decay_t<std::tuple_element_t<0, std::tuple<Args...>>>;
                if (method->argument != std::type_index(typeid(First)))
                    return "method '" + name + "' needs an argument of another type";
                call.invoke = [ref, invoke](Args... args) {
                    auto tuple = std::forward_as_tuple(args...);
                    invoke(ref.Get(), static_cast<const void*>(&std::get<0>(tuple)));
                };
            } else {
                return "method '" + name + "' needs an argument";
            }
        }
        event.AddPersistentCall(std::move(call));
        return {};
    }
};

template <Reflectable T>
void WriteFields(const T& value, Json& out, DataContext& context) {
    detail::FieldWriter writer(out, context);
    // Reflect only names the fields; writing leaves them untouched.
    const_cast<T&>(value).Reflect(static_cast<Reflector&>(writer));
}

template <Reflectable T>
void ReadFields(const Json& in, T& value, DataContext& context, std::initializer_list<std::string_view> reserved) {
    if (!in.is_object()) {
        context.Error("expected an object");
        return;
    }
    detail::FieldReader reader(in.get_ref<const Json::object_t&>(), context);
    value.Reflect(static_cast<Reflector&>(reader));
    if (context.strict) reader.CheckUnknown(reserved);
}
}  // namespace Engine
