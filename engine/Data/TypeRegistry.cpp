/*
 * Keeps one process-wide table of type descriptions, found by name or by C++ type, and resolves
 * event methods through it. Entries are added and never removed, so pointers handed out by lookups
 * stay valid while the table lives.
 */
#include "engine/Data/TypeRegistry.h"

#include <map>

#include "engine/Core/Log.h"

namespace Engine {
namespace {
struct Registry {
    // Owns the entries. Each has its own allocation, so growing the vector leaves the maps' raw
    // pointers valid.
    std::vector<std::unique_ptr<TypeInfo>> types;
    std::map<std::string, TypeInfo*, std::less<>> byName;
    std::map<std::type_index, TypeInfo*> byType;
};

Registry& Types() {
    static Registry registry;
    return registry;
}
}  // namespace

TypeInfo& TypeRegistry::Add(TypeInfo info) {
    Registry& registry = Types();
    auto named = registry.byName.find(info.name);
    auto typed = registry.byType.find(info.type);
    // Repeating the same name and type quietly yields the first entry, and the new description is
    // dropped.
    if (named != registry.byName.end()) {
        if (named->second->type != info.type)
            Log::Error("Type name '" + info.name + "' is already registered for another type");
        return *named->second;
    }
    if (typed != registry.byType.end()) {
        Log::Error("Type '" + info.name + "' is already registered as '" + typed->second->name + "'");
        return *typed->second;
    }
    auto& stored = registry.types.emplace_back(std::make_unique<TypeInfo>(std::move(info)));
    // The keys come from the stored entry because info has been moved from.
    registry.byName[stored->name] = stored.get();
    registry.byType[stored->type] = stored.get();
    return *stored;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    Registry& registry = Types();
    auto it = registry.byName.find(name);
    return it == registry.byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) {
    Registry& registry = Types();
    auto it = registry.byType.find(type);
    return it == registry.byType.end() ? nullptr : it->second;
}

std::string TypeRegistry::NameOf(const Object& object) {
    if (const TypeInfo* info = Find(typeid(object))) return info->name;
    return std::string(object.TypeName());
}

// The exact type wins over its bases. After that, entries are tried in registration order, not by
// closeness: if a base and its own base both offer "Jump", the one registered first is used.
const MethodInfo* TypeRegistry::FindMethod(const Object& target, std::string_view name) {
    auto search = [name](const TypeInfo& info) -> const MethodInfo* {
        for (const MethodInfo& method : info.methods)
            if (method.name == name) return &method;
        return nullptr;
    };
    if (const TypeInfo* own = Find(typeid(target)))
        if (const MethodInfo* found = search(*own)) return found;
    // isInstance is a dynamic_cast test, so abstract registered types match here too.
    for (const auto& info : Types().types)
        if (info->isInstance(target))
            if (const MethodInfo* found = search(*info)) return found;
    return nullptr;
}

namespace detail {
const MethodInfo* FindMethod(const Object& target, std::string_view name) {
    return TypeRegistry::FindMethod(target, name);
}
}  // namespace detail
}  // namespace Engine
