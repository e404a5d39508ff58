#include "engine/Core/Object.h"

#include <vector>

#include "engine/Core/Log.h"

namespace Engine {
namespace ObjectTable {
const ObjectSlot* slots = nullptr;
uint32_t size = 0;
}  // namespace ObjectTable

namespace {
using Slot = ObjectSlot;

// Slot 0 is never used, so a default handle is always dead.
struct Registry {
    std::vector<Slot> slots{Slot{}};
    std::vector<uint32_t> free;
    uint64_t nextInstanceId = 1;
};

// Never destroyed: objects owned by other statics (assets, kept scenes) may die after it at exit.
Registry& Objects() {
    static Registry* registry = new Registry;
    return *registry;
}
}  // namespace

Object::Object() : Object(std::string()) {}

Object::Object(std::string name) : _name(std::move(name)) {
    Registry& registry = Objects();
    uint32_t index;
    if (!registry.free.empty()) {
        index = registry.free.back();
        registry.free.pop_back();
    } else {
        index = static_cast<uint32_t>(registry.slots.size());
        registry.slots.emplace_back();
        ObjectTable::slots = registry.slots.data();
        ObjectTable::size = static_cast<uint32_t>(registry.slots.size());
    }
    registry.slots[index].object = this;
    _handle = {index, registry.slots[index].generation};
    _instanceId = registry.nextInstanceId++;
}

Object::~Object() {
    Registry& registry = Objects();
    Slot& slot = registry.slots[_handle.index];
    slot.object = nullptr;
    ++slot.generation;
    registry.free.push_back(_handle.index);
}

void Object::Reflect(Reflector&) {}

void Destroy(Object* object) {
    if (object == nullptr || object->_destroyRequested) return;
    object->_destroyRequested = true;
    object->OnDestroyRequested();
}
}  // namespace Engine
