/*
 * Ties each 3D collider, the rigidbody and the 2D circle collider to the name under which the type
 * registry knows it. A new physics component needs its own line here, and changing a string
 * changes the registered name.
 */
#include "engine/Physics/PhysicsTypes.h"

#include "engine/Data/TypeRegistry.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/CircleCollider2D.h"
#include "engine/Physics/MeshCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"

namespace Engine {
void RegisterPhysicsTypes() {
    TypeRegistry::Component<BoxCollider>("BoxCollider");
    TypeRegistry::Component<SphereCollider>("SphereCollider");
    TypeRegistry::Component<CapsuleCollider>("CapsuleCollider");
    TypeRegistry::Component<MeshCollider>("MeshCollider");
    TypeRegistry::Component<Rigidbody>("Rigidbody");
    TypeRegistry::Component<CircleCollider2D>("CircleCollider2D");
}
}  // namespace Engine
