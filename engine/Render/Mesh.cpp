/*
 * Holds mesh data and raises a version on each change, so the back end can notice stale uploads.
 */
#include "engine/Render/Mesh.h"

#include "engine/Render/Graphics.h"

namespace Engine {

Mesh::Mesh(std::string name) : Object(std::move(name)) {}

Mesh::Mesh(MeshData data, std::string name) : Object(std::move(name)), _data(std::move(data)) {
    // Bounds supplied with the data are kept; only empty ones are computed.
    if (_data.MeshBounds.IsEmpty()) _data.RecalculateBounds();
}

Mesh::~Mesh() { Graphics::ResourceDestroyed(GetInstanceID()); }

void Mesh::SetData(MeshData data) {
    _data = std::move(data);
    MarkModified();
}

void Mesh::MarkModified() {
    _data.RecalculateBounds();
    ++_version;
}
}  // namespace Engine
