#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/Data/Reflector.h"

// The types that data files can name: components and data assets, each with a factory, its fields (through
// its virtual Reflect) and the methods editor events may call. Registrations live for the whole process.
//
//   Engine::TypeRegistry::Component<Mover>("Mover").Method("Jump", &Mover::Jump).Method("SetSpeed",
//   &Mover::SetSpeed); Engine::TypeRegistry::Asset<SoftCurrency>("SoftCurrency");
//
// Each library registers its types from one function (for example Game::RegisterTypes()) that the app, the
// tests and the data lint call before any data loads; registering the same type again is harmless.
namespace Engine {
enum class TypeKind { Component, Asset };

struct TypeInfo {
    std::string name;
    TypeKind kind = TypeKind::Component;
    std::type_index type = typeid(void);
    // Null for abstract types, which exist only to carry methods for their subclasses.
    std::function<std::unique_ptr<Object>()> create;
    bool (*isInstance)(const Object&) = nullptr;
    std::vector<MethodInfo> methods;
    // Reference fields (or event and list fields) the type cannot work without: loading a scene or template
    // whose copy of the type leaves one of them empty is an error.
    std::vector<std::string> requiredReferences;
    // Checks a copy read from data once every reference is resolved, for links a field alone cannot show
    // (a state that must switch a component): each problem is (field, message).
    std::function<std::vector<std::pair<std::string, std::string>>(const Object&)> check;
};

template <class T>
class TypeBuilder;

class TypeRegistry {
public:
    template <class T>
    static TypeBuilder<T> Component(std::string name) {
        return TypeBuilder<T>(Add(Describe<T>(std::move(name), TypeKind::Component)));
    }
    template <class T>
    static TypeBuilder<T> Asset(std::string name) {
        return TypeBuilder<T>(Add(Describe<T>(std::move(name), TypeKind::Asset)));
    }

    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& type);
    // The registered name of the object's own type, else its TypeName().
    static std::string NameOf(const Object& object);
    // The method of the object's own type, else of a registered base it derives from.
    static const MethodInfo* FindMethod(const Object& target, std::string_view name);

private:
    template <class T>
    static TypeInfo Describe(std::string name, TypeKind kind) {
        static_assert(std::is_base_of_v<Object, T>, "only Objects are registered types");
        TypeInfo info;
        info.name = std::move(name);
        info.kind = kind;
        info.type = typeid(T);
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info.create = [] { return std::unique_ptr<Object>(new T()); };
        info.isInstance = [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; };
        return info;
    }
    // Returns the stored entry (the first one when the name or type is taken).
    static TypeInfo& Add(TypeInfo info);
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : _info(info) {}

    template <class C, class R>
    TypeBuilder& Method(std::string name, R (C::*method)()) {
        static_assert(std::is_base_of_v<C, T>);
        MethodInfo info;
        info.name = std::move(name);
        info.call = [method](Object* target, const void*) {
            if (T* self = dynamic_cast<T*>(target)) (self->*method)();
        };
        return Store(std::move(info));
    }

    template <class C, class R, class A>
    TypeBuilder& Method(std::string name, R (C::*method)(A)) {
        static_assert(std::is_base_of_v<C, T>);
        using Value = std::remove_cvref_t<A>;
        MethodInfo info;
        info.name = std::move(name);
        info.arity = 1;
        info.argument = typeid(Value);
        info.call = [method](Object* target, const void* argument) {
            if (T* self = dynamic_cast<T*>(target)) (self->*method)(*static_cast<const Value*>(argument));
        };
        if constexpr (std::is_pointer_v<Value>) {
            // An object passed by an event (the item in hand) cannot be written in data as a constant.
            info.parse = [](const Json&, DataContext& context) -> std::shared_ptr<const void> {
                context.Error("this method takes the event's own argument, not a constant");
                return nullptr;
            };
            info.write = [](const void*, DataContext&) { return Json(); };
        } else {
            info.parse = [](const Json& in, DataContext& context) -> std::shared_ptr<const void> {
                auto value = std::make_shared<Value>();
                size_t before = context.errors.size();
                JsonCodec<Value>::Read(in, *value, context);
                if (context.errors.size() != before) return nullptr;
                return value;
            };
            info.write = [](const void* value, DataContext& context) {
                Json out;
                JsonCodec<Value>::Write(*static_cast<const Value*>(value), out, context);
                return out;
            };
        }
        return Store(std::move(info));
    }

    // Declares fields that data must set (see TypeInfo::requiredReferences).
    TypeBuilder& Requires(std::initializer_list<std::string_view> fields) {
        for (std::string_view field : fields)
            if (std::find(_info.requiredReferences.begin(), _info.requiredReferences.end(), field) ==
                _info.requiredReferences.end())
                _info.requiredReferences.emplace_back(field);
        return *this;
    }

    // Declares a check of copies read from data (see TypeInfo::check).
    TypeBuilder& Checks(std::function<std::vector<std::pair<std::string, std::string>>(const T&)> check) {
        _info.check = [check = std::move(check)](const Object& object) {
            const T* self = dynamic_cast<const T*>(&object);
            return self != nullptr ? check(*self) : std::vector<std::pair<std::string, std::string>>{};
        };
        return *this;
    }

private:
    TypeBuilder& Store(MethodInfo info) {
        for (auto& existing : _info.methods)
            if (existing.name == info.name) {
                existing = std::move(info);
                return *this;
            }
        _info.methods.push_back(std::move(info));
        return *this;
    }
    TypeInfo& _info;
};
}  // namespace Engine
