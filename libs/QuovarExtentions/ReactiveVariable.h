#pragma once

#include <utility>

#include "engine/Core/Event.h"

namespace QuovarExtentions {

// A value that announces every assignment, also one that leaves it unchanged. The owner holds it by
// value; listeners connect to Changed() and end with their connection.
template <class T>
class ReactiveVariable {
public:
    ReactiveVariable() = default;
    // Sets the value without raising anything.
    explicit ReactiveVariable(T value) : _value(std::move(value)) {}
    ReactiveVariable(const ReactiveVariable&) = delete;
    ReactiveVariable& operator=(const ReactiveVariable&) = delete;

    const T& Value() const { return _value; }
    void SetValue(T value) {
        _value = std::move(value);
        _changed.Raise(_value);
    }

    Engine::Event<T>& Changed() { return _changed; }

    template <class V>
    void Reflect(V& v) {
        v("_value", _value);
    }

private:
    T _value{};
    Engine::Event<T> _changed;
};
}  // namespace QuovarExtentions
