#pragma once

#include <glm/mat4x4.hpp>

#include "engine/Core/Component.h"
#include "engine/Render/Color.h"
#include "engine/Render/RenderBackend.h"
#include "engine/UI/RectTransform.h"

namespace Engine {
class Texture2D;

// Writes one graphic's triangles into the frame's overlay: local rect coordinates in, screen pixels out,
// every colour multiplied by the graphic's inherited tint. Lives for one Populate call.
class UiVertexSink {
public:
    UiVertexSink(OverlayList& list, const glm::mat4& toScreen, const Color& tint, bool clipped, const glm::vec4& clip)
        : _list(list), _toScreen(toScreen), _tint(tint), _clipped(clipped), _clip(clip) {}
    void SetTexture(const Texture2D* texture) { _list.Use(texture, _clipped, _clip); }
    // Corners bottom-left, top-left, top-right, bottom-right.
    void Quad(const glm::vec2 pos[4], const glm::vec2 uv[4], const Color& color);
    void Rect(glm::vec2 min, glm::vec2 max, glm::vec4 uvRect, const Color& color);
    void Triangle(const glm::vec2 pos[3], const glm::vec2 uv[3], const Color& color);
    // Screen pixels per local unit (the canvas scale), for crisp text.
    float Scale() const;

private:
    OverlayVertex Vertex(glm::vec2 pos, glm::vec2 uv, Color32 color) const;

    OverlayList& _list;
    glm::mat4 _toScreen;
    Color _tint;
    bool _clipped;
    glm::vec4 _clip;
};

// Base of everything a canvas draws: a colour, a raycast-target flag, and the tint that transitions and
// toggles set (multiplied with the colour, so code that sets the colour keeps it).
class Graphic : public Component {
public:
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    const Color& GetCanvasTint() const { return _canvasTint; }
    void SetCanvasTint(const Color& tint) { _canvasTint = tint; }

    RectTransform& GetRectTransform();
    const RectTransform& GetRectTransform() const { return const_cast<Graphic*>(this)->GetRectTransform(); }

    void Reflect(Reflector& reflector) override;

    virtual void Populate(UiVertexSink& sink, const RectTransform::Rect& rect) = 0;
    // A hit inside the rect may still be refused (a fill that leaves the point empty, for instance).
    virtual bool IsRaycastLocationValid(glm::vec2 /*local*/) const { return true; }

protected:
    void Awake() override;

    Color _color{1, 1, 1, 1};
    bool _raycastTarget = true;
    Color _canvasTint{1, 1, 1, 1};

private:
    RectTransform* _rect = nullptr;
};
}  // namespace Engine
