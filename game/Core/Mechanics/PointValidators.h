#pragma once

#include "engine/Core/Ref.h"
#include "engine/Render/Camera.h"
#include "game/Core/Mechanics/ISpawnPosition.h"

namespace Korvath::Vastrel::Mechanics {

// The validators test a point's viewport position (0 to 1 across the view) through the camera given at
// construction, as the camera sees it at the moment of the test. A camera that is gone accepts nothing.
class ScreenPointValidatorX final : public IPointValidator {
public:
    ScreenPointValidatorX(Engine::Camera* camera, float minWidth, float maxWidth)
        : _camera(camera), _minWidth(minWidth), _maxWidth(maxWidth) {}
    bool IsValid(const Engine::Transform& point) const override;

private:
    Engine::Ref<Engine::Camera> _camera;
    float _minWidth;
    float _maxWidth;
};

class ScreenPointValidatorY final : public IPointValidator {
public:
    ScreenPointValidatorY(Engine::Camera* camera, float minWidth, float maxWidth)
        : _camera(camera), _minWidth(minWidth), _maxWidth(maxWidth) {}
    bool IsValid(const Engine::Transform& point) const override;

private:
    Engine::Ref<Engine::Camera> _camera;
    float _minWidth;
    float _maxWidth;
};

class ScreenPointValidatorXY final : public IPointValidator {
public:
    ScreenPointValidatorXY(Engine::Camera* camera, float minXWidth, float maxXWidth, float minYWidth,
                           float maxYWidth)
        : _camera(camera),
          _minXWidth(minXWidth),
          _maxXWidth(maxXWidth),
          _minYWidth(minYWidth),
          _maxYWidth(maxYWidth) {}
    bool IsValid(const Engine::Transform& point) const override;

private:
    Engine::Ref<Engine::Camera> _camera;
    float _minXWidth;
    float _maxXWidth;
    float _minYWidth;
    float _maxYWidth;
};

class NullPointValidotor final : public IPointValidator {
public:
    bool IsValid(const Engine::Transform&) const override { return true; }
};
}  // namespace Korvath::Vastrel::Mechanics
