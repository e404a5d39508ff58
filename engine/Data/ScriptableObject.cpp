/*
 * Copies an asset by writing its fields to JSON and reading them back into a new object from its
 * type's registered factory.
 */
#include "engine/Data/ScriptableObject.h"

#include "engine/Core/Log.h"
#include "engine/Data/CopyContext.h"
#include "engine/Data/TypeRegistry.h"

namespace Engine {
std::unique_ptr<ScriptableObject> InstantiateAsset(const ScriptableObject& original) {
    const TypeInfo* info = TypeRegistry::Find(typeid(original));
    if (info == nullptr || !info->create) {
        Log::Error("Cannot copy asset '" + original.GetName() + "': its type is not registered", &original);
        return nullptr;
    }
    std::unique_ptr<Object> made = info->create();
    // The cast is unchecked: it relies on the factory making the same type as the original.
    std::unique_ptr<ScriptableObject> copy(static_cast<ScriptableObject*>(made.release()));
    detail::CopyContext context;
    context.file = original.GetName();
    Json fields;
    WriteFields(original, fields, context);
    ReadFields(fields, *copy, context);
    // Field errors are logged, yet the copy is still returned.
    for (const std::string& error : context.errors) Log::Error(error, &original);
    copy->SetName(original.GetName() + "(Clone)");
    copy->OnLoad();
    return copy;
}
}  // namespace Engine
