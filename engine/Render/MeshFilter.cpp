/*
 * Reflects the mesh reference after the base component's fields.
 */
#include "engine/Render/MeshFilter.h"

#include "engine/Render/RenderCodecs.h"

namespace Engine {
void MeshFilter::Reflect(Reflector& r) {
    Component::Reflect(r);
    r("_mesh", _mesh);
}
}  // namespace Engine
