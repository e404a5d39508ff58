#pragma once

namespace Engine {
// Registers the colliders and the rigidbody for data files; call before any data loads (repeating is harmless).
void RegisterPhysicsTypes();
}  // namespace Engine
