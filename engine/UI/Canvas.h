#pragma once

#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/Core/Component.h"
#include "engine/UI/RectTransform.h"

namespace Engine {
class Graphic;
struct OverlayList;
struct RaycastResult;

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// A screen-space overlay: its rect covers the screen, scaled so that the reference resolution (1080x1920)
// maps onto the screen, matching width (0), height (1) or in between. World space under a canvas is
// screen pixels. Root canvases draw over the cameras in sorting order, their graphics in hierarchy order
// (later siblings on top).
class Canvas final : public Component {
public:
    // One graphic as this frame draws it.
    struct DrawEntry {
        Graphic* graphic;
        glm::mat4 toScreen;
        float alpha;
        bool blocksRaycasts;
        bool clipped;
        glm::vec4 clip;  // x, y, width, height in screen pixels
    };

    CanvasScaleMode GetScaleMode() const { return _scaleMode; }
    void SetScaleMode(CanvasScaleMode mode) { _scaleMode = mode; }
    glm::vec2 GetReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(glm::vec2 resolution) { _referenceResolution = resolution; }
    float GetMatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) { _matchWidthOrHeight = match; }
    // Used in ConstantPixelSize mode.
    void SetScaleFactor(float scale) { _constantScale = scale; }
    float ScaleFactor() const;
    int GetSortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Places every rect transform under the enabled root canvases, running layout groups and fitters.
    static void ForceUpdateCanvases();
    // Root canvases in drawing order.
    static std::vector<Canvas*> RootCanvases();
    // Every graphic the canvases draw, in drawing order.
    static void CollectDrawEntries(std::vector<DrawEntry>& out);
    // UI hits under the screen point, topmost first.
    static void RaycastAll(glm::vec2 screen, std::vector<RaycastResult>& out);
    static void BuildOverlay(OverlayList& overlay);

    void Reflect(Reflector& reflector) override;
    std::string_view TypeName() const override { return "Canvas"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateRoot();

    CanvasScaleMode _scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    glm::vec2 _referenceResolution{1080, 1920};
    float _matchWidthOrHeight = 0;
    float _constantScale = 1;
    int _sortingOrder = 0;
};
}  // namespace Engine
