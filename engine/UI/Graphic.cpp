/*
 * Turns the shapes a graphic describes in local coordinates into tinted screen-space triangles in
 * the overlay list, and gives each graphic cached access to its RectTransform.
 */
#include "engine/UI/Graphic.h"

#include <glm/geometric.hpp>

#include "engine/Core/GameObject.h"
#include "engine/Data/Reflector.h"

namespace Engine {

OverlayVertex UiVertexSink::Vertex(glm::vec2 pos, glm::vec2 uv, Color32 color) const {
    // w is 1 so that the matrix's translation applies. Only x and y are kept, with no perspective
    // divide, so the matrix has to be affine.
    glm::vec4 p = _toScreen * glm::vec4(pos, 0, 1);
    return OverlayVertex{glm::vec2(p), uv, color};
}

void UiVertexSink::Quad(const glm::vec2 pos[4], const glm::vec2 uv[4], const Color& color) {
    // The tint is multiplied in before the conversion to Color32, so the product is rounded only
    // once.
    Color32 c = ToColor32(color * _tint);
    _list.AddQuad(Vertex(pos[0], uv[0], c), Vertex(pos[1], uv[1], c), Vertex(pos[2], uv[2], c), Vertex(pos[3], uv[3], c));
}

void UiVertexSink::Rect(glm::vec2 min, glm::vec2 max, glm::vec4 uv, const Color& color) {
    const glm::vec2 pos[4] = {{min.x, min.y}, {min.x, max.y}, {max.x, max.y}, {max.x, min.y}};
    // uv holds the minimum corner in x and y and the maximum in z and w, listed in the same corner
    // order as pos.
    const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}};
    Quad(pos, uvs, color);
}

void UiVertexSink::Triangle(const glm::vec2 pos[3], const glm::vec2 uv[3], const Color& color) {
    Color32 c = ToColor32(color * _tint);
    _list.AddTriangle(Vertex(pos[0], uv[0], c), Vertex(pos[1], uv[1], c), Vertex(pos[2], uv[2], c));
}

// The length of the matrix's first column is the x scale whatever the rotation; it stands for both
// axes only while the scale is uniform.
float UiVertexSink::Scale() const { return glm::length(glm::vec3(_toScreen[0])); }

RectTransform& Graphic::GetRectTransform() {
    // Resolved on first use as well as in Awake, so a call made before Awake works too.
    if (!_rect) _rect = &RectTransform::Ensure(GetGameObject());
    return *_rect;
}

void Graphic::Reflect(Reflector& r) {
    Component::Reflect(r);
    r("color", _color)("raycastTarget", _raycastTarget);
}

void Graphic::Awake() { GetRectTransform(); }
}  // namespace Engine
