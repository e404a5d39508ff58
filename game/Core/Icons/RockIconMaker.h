#pragma once

#include <memory>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Render/Sprite.h"
#include "game/Core/Icons/ScreenshotTaker.h"

namespace Core::CompleteRock {

// A picture of its rock as it is now, broken pieces and all, rendered alone on the layer "Screenshot".
// Every call renders anew; the caller keeps the sprite, which owns its pixels and goes with it.
class RockIconMaker : public Engine::Component {
public:
    static constexpr float DISTANCE = 150;

    std::shared_ptr<Engine::Sprite> Value() const { return GetScreenshot(); }
    float OrtographicSize() const { return ortographicSize; }

    std::string_view TypeName() const override { return "RockIconMaker"; }

protected:
    void Awake() override;

private:
    std::shared_ptr<Engine::Sprite> GetScreenshot() const;

    float ortographicSize = 0.7f;
};
}  // namespace Core::CompleteRock
