#pragma once

#include <functional>
#include <vector>

#include "engine/Data/Reflector.h"

namespace Engine::detail {

// Copies fields by writing them and reading them back. References travel as handles, so a copy keeps
// pointing at the very objects the original did, except those the remap replaces (objects inside the copy).
class CopyContext final : public DataContext {
public:
    std::function<Object*(Object*)> remap;

    Json WriteReference(const Object* target) override {
        if (target == nullptr) return nullptr;
        _objects.push_back(target->Handle());
        return Json{{"$object", _objects.size() - 1}};
    }
    void ReadReference(const Json& value, ReferenceSlot slot) override {
        if (!value.is_object() || !value.contains("$object")) return DataContext::ReadReference(value, std::move(slot));
        size_t index = value["$object"].get<size_t>();
        Object* target = index < _objects.size() ? _objects[index].Get() : nullptr;
        if (target != nullptr && remap) target = remap(target);
        std::string problem = slot.assign(target);
        if (!problem.empty()) Error(problem);
    }

private:
    std::vector<ObjectHandle> _objects;
};
}  // namespace Engine::detail
