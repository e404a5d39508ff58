#pragma once

#include <string_view>

#include "engine/Physics/LayerMask.h"

// The two engine layers the game uses: every rock piece lives on "Stone" (the tap ray is cast against it),
// item icons are rendered on "Screenshot". Numbers come from data/layers.json.
class MyLayerMasks {
public:
    static constexpr std::string_view STONE = "Stone";
    static constexpr std::string_view SCREENSHOT = "Screenshot";

    static Engine::LayerMask StoneLayer() { return Engine::LayerMask::Of(StoneGameObjectLayer()); }
    static int StoneGameObjectLayer() { return Engine::LayerMask::NameToLayer(STONE); }
    static Engine::LayerMask ScreenshotCameraLayer() { return Engine::LayerMask::Of(ScreenshotGameObjectLayer()); }
    static int ScreenshotGameObjectLayer() { return Engine::LayerMask::NameToLayer(SCREENSHOT); }
};
