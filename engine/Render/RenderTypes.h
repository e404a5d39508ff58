#pragma once

namespace Engine {
// Registers the cameras, lights, mesh filters and renderers for data files and editor events; repeated calls
// are harmless. Their sprites, textures and meshes are art paths (see RenderCodecs.h).
void RegisterRenderTypes();
}  // namespace Engine
