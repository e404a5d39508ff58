/*
 * Enters the camera, light, mesh filter and renderer components in the TypeRegistry under fixed
 * names, along with the setters that can be reached by name.
 */
#include "engine/Render/RenderTypes.h"

#include "engine/Data/TypeRegistry.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Light.h"
#include "engine/Render/MeshFilter.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/RenderCodecs.h"
#include "engine/Render/SpriteRenderer.h"

namespace Engine {
void RegisterRenderTypes() {
    TypeRegistry::Component<Camera>("Camera");
    TypeRegistry::Component<Light>("Light").Method("SetIntensity", &Light::SetIntensity);
    TypeRegistry::Component<MeshFilter>("MeshFilter");
    // SetSortingOrder is registered on the abstract base and not repeated for the two concrete
    // renderers below.
    TypeRegistry::Component<Renderer>("Renderer").Method("SetSortingOrder", &Renderer::SetSortingOrder);
    TypeRegistry::Component<MeshRenderer>("MeshRenderer");
    TypeRegistry::Component<SpriteRenderer>("SpriteRenderer")
        .Method("SetSprite", &SpriteRenderer::SetSprite)
        .Method("SetColor", &SpriteRenderer::SetColor);
}
}  // namespace Engine
