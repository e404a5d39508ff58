#pragma once

#include <memory>

#include "engine/Render/Sprite.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/LayoutGroup.h"

namespace Engine {

// A sprite (or a plain colour when it has none) in its rect: whole, nine-sliced by the sprite's border,
// or filled part way (horizontally, vertically or radially) for bars and timers.
class Image final : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins: Horizontal Left 0 / Right 1; Vertical Bottom 0 / Top 1; Radial90 BottomLeft 0,
    // TopLeft 1, TopRight 2, BottomRight 3; Radial180 and Radial360 Bottom 0, Left 1 (360: Right 1),
    // Top 2, Right 3 (360: Left 3).

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    Type GetType() const { return _type; }
    void SetType(Type type) { _type = type; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    int GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    float GetFillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = amount < 0 ? 0 : amount > 1 ? 1 : amount; }
    bool GetFillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    bool GetPreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
    bool GetFillCenter() const { return _fillCenter; }
    void SetFillCenter(bool fill) { _fillCenter = fill; }
    float GetPixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float m) { _pixelsPerUnitMultiplier = m > 0.01f ? m : 0.01f; }

    void Populate(UiVertexSink& sink, const RectTransform::Rect& rect) override;
    // The sprite's size in canvas units (0 without a sprite).
    float GetPreferredWidth() override;
    float GetPreferredHeight() override;

    void Reflect(Reflector& reflector) override;
    std::string_view TypeName() const override { return "Image"; }

    // The filled region as a polygon in the unit square, for radial fills (a fan around its first point).
    static std::vector<glm::vec2> RadialPolygon(FillMethod method, int origin, float amount, bool clockwise);

private:
    void PopulateSliced(UiVertexSink& sink, const RectTransform::Rect& rect, const glm::vec4& uv);
    void PopulateFilled(UiVertexSink& sink, const RectTransform::Rect& rect, const glm::vec4& uv);

    std::shared_ptr<Sprite> _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    int _fillOrigin = 0;
    float _fillAmount = 1;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
    bool _fillCenter = true;
    float _pixelsPerUnitMultiplier = 1;
};
}  // namespace Engine
