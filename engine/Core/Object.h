#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {
class Reflector;
class Object;

// A generation-checked handle to an Object: it reads dead once the object is deleted, even when the
// memory is reused. Cheap to copy; main thread only.
// One entry of the handle table, which the registry in Object.cpp owns; handles read it inline, since
// every Ref access goes through it.
struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

namespace ObjectTable {
// The table as it stands (it moves when it grows); empty before the first object.
extern const ObjectSlot* slots;
extern uint32_t size;
}  // namespace ObjectTable

struct ObjectHandle {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool IsAlive() const { return Get() != nullptr; }
    Object* Get() const {
        if (index == 0 || index >= ObjectTable::size) return nullptr;
        const ObjectSlot& slot = ObjectTable::slots[index];
        return slot.generation == generation ? slot.object : nullptr;
    }
    friend bool operator==(const ObjectHandle&, const ObjectHandle&) = default;
};

// Base of everything the engine tracks by identity: scene objects, components and data assets.
// Its owner decides when it dies; every other holder keeps a Ref<T> or an ObjectHandle.
class Object {
public:
    Object();
    explicit Object(std::string name);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    ObjectHandle Handle() const { return _handle; }
    // Unique for the whole run, never reused.
    uint64_t GetInstanceID() const { return _instanceId; }

    // True between Destroy and the end of the frame, when the object goes.
    bool IsDestroyRequested() const { return _destroyRequested; }

    // The serialized fields, named once; see engine/Data.
    virtual void Reflect(Reflector& reflector);
    // The registered type name for data files; empty for types that never appear in data.
    virtual std::string_view TypeName() const { return {}; }

protected:
    friend void Destroy(Object* object);
    friend class PlayerLoop;
    // Called once by Destroy; the owner schedules the actual removal.
    virtual void OnDestroyRequested() {}

private:
    std::string _name;
    ObjectHandle _handle;
    uint64_t _instanceId;
    bool _destroyRequested = false;
};

// Schedules the object's removal at the end of the frame (components and scene objects); idempotent.
void Destroy(Object* object);
inline void Destroy(Object& object) { Destroy(&object); }

// The Object part of a polymorphic value, or null.
template <class T>
const Object* AsObject(const T* value) {
    if (value == nullptr) return nullptr;
    if constexpr (std::is_base_of_v<Object, T>)
        return static_cast<const Object*>(value);
    else if constexpr (std::is_polymorphic_v<T>)
        return dynamic_cast<const Object*>(value);
    else
        return nullptr;
}
}  // namespace Engine
