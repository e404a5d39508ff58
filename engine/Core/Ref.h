#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/Core/Object.h"

namespace Engine {

// A non-owning reference to an object (or to an interface an object implements) that reads null once
// the object is deleted at the end of the frame of its Destroy. Keep these across frames, never raw pointers.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* value) : _value(value) {
        if (const Object* object = AsObject(value))
            _handle = object->Handle();
        else
            _value = nullptr;
    }
    Ref(T& value) : Ref(&value) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _handle(other.Handle()), _value(other.Get()) {}

    T* Get() const { return _handle.IsAlive() ? _value : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    ObjectHandle Handle() const { return _handle; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    ObjectHandle _handle;
    T* _value = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

// Casts a reference to a related type; null when the object is not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
    return Ref<U>(dynamic_cast<U*>(ref.Get()));
}
}  // namespace Engine
