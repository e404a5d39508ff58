#pragma once

#include <type_traits>

#include "engine/Core/GameObject.h"

namespace Engine {

// A copy of the object and everything under it: name (the root's as "<name>(Clone)"), active flags, layers,
// local transforms, and every registered component with its reflected fields. References that point inside
// the original point to the matching part of the copy; others stay as they were. The copy goes under the
// parent (keeping its local pose) or to the active scene's roots, and wakes once it is complete.
// Components whose type is not registered cannot be made again: they are left out, with an error logged.
GameObject& Instantiate(GameObject& original, Transform* parent = nullptr);

// Copies the component's object as above and returns the copy's matching component (null when left out).
Object* InstantiateMatching(Component& original, Transform* parent);

template <class T>
    requires(std::is_base_of_v<Component, T> && !std::is_same_v<T, Transform>)
T* Instantiate(T& original, Transform* parent = nullptr) {
    return dynamic_cast<T*>(InstantiateMatching(original, parent));
}
}  // namespace Engine
